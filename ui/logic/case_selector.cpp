/*
 * Decides where the case panel opens and what it offers, from plain coordinates and the coil
 * records, without changing the model. The corner number that CornerOf returns is the PANPOS that
 * PanelPlace takes, and the place it returns is what NearPanel tests later pointer positions
 * against.
 */
#include "ui/logic/case_selector.h"

#include <algorithm>
#include <utility>

namespace tw {

int32_t CornerOf(int X, int Y, int W, int H)
{
    const int d = kCornerDistance;
    // In an area smaller than twice the distance the zones overlap: at (30, 30) in 60 x 60 all
    // four tests hold and the result is 4.
    int32_t corner = 0;
    if (X < d && Y < d)
        corner = 1;
    if (X > W - d && Y < d)
        corner = 2;
    if (X > W - d && Y > H - d)
        corner = 3;
    if (X < d && Y > H - d)
        corner = 4;
    return corner;
}

TPanelPlace PanelPlace(int32_t PANPOS, int L, int T, int WD, int HD, int PW, int PH, int INDICATORH)
{
    switch (PANPOS) {
    // With L 0, WD 400 and PW 100 the panel covers 299 to 398, so column 399 stays free.
    case 2: return {L + WD - PW - 1, T + 1};
    case 3: return {L + WD - PW - 1, T + HD - PH - 1};
    case 4: return {L + 1, T + HD - PH - 1};
    default: return {L + 1, T + INDICATORH + 1};
    }
}

bool NearPanel(int X, int Y, TPanelPlace AT, int PW, int PH)
{
    return X >= AT.Left - kPanelGrace && X < AT.Left + PW + kPanelGrace && Y >= AT.Top - kPanelGrace &&
           Y < AT.Top + PH + kPanelGrace;
}

TCaseButtons CaseButtonsEnabled(const TModel &M)
{
    TCaseButtons b;
    // Records count from 1, and the clamp keeps a count outside the list from indexing past it.
    const int count = std::clamp<int32_t>(M.NUMCOILSZL, 0, MAXCOILS);
    for (int n = 1; n <= count; ++n) {
        const TEingabeDaten &d = M.ZLEGARR[n];
        b.RadioButton2 = b.RadioButton2 || d.USEADDPWR == 1;
        b.RadioButton3 = b.RadioButton3 || d.SAIRTON != 0;
        b.RadioButton4 = b.RadioButton4 || d.SUSEADDPWR == 1;
        // Both conditions must hold in the same coil, not in two different ones.
        b.RadioButton8 = b.RadioButton8 || (d.SAIRTON != 0 && d.DRYCOOLPOS > 0);
    }
    return b;
}

LangKey CaseLabelKey(int32_t DRWMODE)
{
    switch (SchematicModeOf(DRWMODE)) {
    case TSchematicMode::WEP: return LangKey::WinterdatenMitEnergie;
    case TSchematicMode::S: return LangKey::Sommerdaten;
    case TSchematicMode::SEP: return LangKey::SommerdatenMitEnergie;
    case TSchematicMode::EFG: return LangKey::WinterDatenEFG;
    case TSchematicMode::DRY: return LangKey::SommerdatenNacherhitzer;
    default: return LangKey::Winterdaten;
    }
}

TSchematicMode OpenedProjectCase(const TModel &M)
{
    const std::pair<TSchematicMode, const TCoilList *> cases[] = {{TSchematicMode::W, &M.ZLEGARR},
                                                                  {TSchematicMode::WEP, &M.EPZLEGARR},
                                                                  {TSchematicMode::S, &M.SZLEGARR},
                                                                  {TSchematicMode::SEP, &M.SEPZLEGARR}};
    // Only record 1 is looked at, and the list order above is the priority.
    for (const auto &[mode, list] : cases)
        if (M.NUMCOILSZL >= 1 && !(*list)[1].TAUSCHER1.empty())
            return mode;
    return TSchematicMode::W;
}

}  // namespace tw
