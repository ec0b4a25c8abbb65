#include "print/logic/schematic_layout.h"

#include <algorithm>

#include "engine/numtext.h"

namespace tw {

std::optional<TPrintCase> SchematicCaseFromCode(std::string_view CURSCE)
{
    if (CURSCE == "W")
        return TPrintCase::W;
    if (CURSCE == "WEP")
        return TPrintCase::WEP;
    if (CURSCE == "S")
        return TPrintCase::S;
    if (CURSCE == "SEP")
        return TPrintCase::SEP;
    if (CURSCE == "DRY")
        return TPrintCase::DRY;
    return std::nullopt;
}

LangKey SchematicTitleKey(TPrintCase c)
{
    switch (c) {
    case TPrintCase::W: return LangKey::Winterdaten;
    case TPrintCase::WEP: return LangKey::WinterdatenMitEnergie;
    case TPrintCase::S: return LangKey::Sommerdaten;
    case TPrintCase::SEP: return LangKey::SommerdatenMitEnergie;
    case TPrintCase::DRY: return LangKey::SommerdatenNacherhitzer;
    }
    return LangKey::Winterdaten;
}

bool SchematicWinterColours(TPrintCase c) { return c == TPrintCase::W || c == TPrintCase::WEP; }

bool SchematicFeedCase(TPrintCase c) { return c == TPrintCase::WEP || c == TPrintCase::SEP; }

int32_t SchematicTrunc(double v) { return TRUNCINT32(v); }

TSchematicFrame SchematicFrame(int32_t PW, int32_t PH)
{
    TSchematicFrame f;
    f.PW = PW;
    f.PH = PH;
    f.cx = PW / 2.0;
    f.cy = PH / 2.0;
    f.T = SchematicTrunc(PW / 45.0);
    f.MAXHOCH = PH - 5 * SCHEMATIC_MARGIN;
    f.MAXBREIT = SchematicTrunc((PW - 5.0 * SCHEMATIC_MARGIN) * 0.5);
    return f;
}

TSchematicBox SchematicBoxSize(const TSchematicFrame &F, int32_t NUMCOILS, int32_t TH)
{
    TSchematicBox b;
    b.W = SchematicTrunc(0.3 * F.MAXBREIT);
    b.H = SchematicTrunc(0.5 * b.W);
    if (F.MAXHOCH < NUMCOILS * (3.3 * TH + 1.75 * b.H)) {
        b.H = SchematicTrunc((static_cast<double>(F.MAXHOCH) / NUMCOILS - 3.3 * TH) * 0.75);
        b.W = 2 * b.H;
    }
    // Too many coils for the page would leave empty or inverted boxes.
    if (b.H < SCHEMATIC_MIN_BOX_HEIGHT) {
        b.H = SCHEMATIC_MIN_BOX_HEIGHT;
        b.W = 2 * b.H;
    }
    b.s = SchematicTrunc(b.W / 15.0);
    return b;
}

int32_t SchematicSectionCount(int32_t NUMSPLITROW)
{
    return NUMSPLITROW >= 1 && NUMSPLITROW <= 3 ? NUMSPLITROW : 1;
}

namespace {

// Top of coil N's unshifted front box, centred in its band of the side.
int32_t BandTop(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS, int32_t TH)
{
    const double band = static_cast<double>(F.MAXHOCH) / NUMCOILS;
    return SCHEMATIC_MARGIN + SchematicTrunc(1.2 * TH + N * band - 0.5 * band - 0.5 * B.H);
}

}  // namespace

TSchematicStack SupplyStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                            int32_t TH, int32_t NUMSPLITROW, int32_t DRYCOOLPOS)
{
    TSchematicStack st;
    st.POSY = BandTop(F, B, N, NUMCOILS, TH);
    st.POSX = SCHEMATIC_MARGIN + SchematicTrunc(0.5 * F.MAXBREIT - 0.5 * B.W);
    const int32_t sections = SchematicSectionCount(NUMSPLITROW);
    st.Boxes = sections;
    if (DRYCOOLPOS > 0) {
        st.Boxes = sections + 1;
        if (sections == 3)
            st.Hidden = DRYCOOLPOS == 2 ? 1 : 2;
        else
            st.Hidden = DRYCOOLPOS;
    }
    const int32_t k = st.Boxes - 1;
    st.POSX -= k * B.s;
    st.POSY += k * B.s;
    st.SRPOSX = st.POSX + 2 * k * B.s;
    st.SRPOSY = st.POSY - 2 * k * B.s;
    st.SR2POSX = st.POSX;
    st.SR2POSY = st.POSY + B.H + SchematicTrunc(0.1 * TH);
    return st;
}

TSchematicStack ExhaustStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                             int32_t TH, int32_t NUMSPLITROW)
{
    TSchematicStack st;
    st.POSY = BandTop(F, B, N, NUMCOILS, TH);
    st.POSX = SCHEMATIC_MARGIN + SchematicTrunc(0.5 * F.MAXBREIT + 0.5 * F.PW - 0.5 * B.W);
    st.Boxes = SchematicSectionCount(NUMSPLITROW);
    const int32_t k = st.Boxes - 1;
    st.POSX -= k * B.s;
    st.POSY -= k * B.s;
    st.SRPOSX = st.POSX + 2 * k * B.s;
    st.SRPOSY = st.POSY - 2 * k * B.s;
    st.SR2POSX = st.POSX;
    st.SR2POSY = st.POSY + B.H + SchematicTrunc(0.1 * TH);
    return st;
}

}  // namespace tw
