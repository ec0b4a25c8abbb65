/*
 * Turns presses and keys on the schematic into edits of the coil lists. Mouse presses are
 * hit-tested into a coil and then share PRESSCOIL with the keyboard, whose current coil comes from
 * KeyboardCoil and StepCoil. A full edit or a deletion changes the master list and clears the
 * results, while a rename keeps them.
 */
#include "ui/logic/coil_selection.h"

#include <algorithm>

#include "engine/reset.h"
#include "ui/logic/schematic_geometry.h"

namespace tw {

std::vector<int> CoilMenuChoices(bool VyrCALL)
{
    if (VyrCALL)
        return {1, 3};
    return {1, 2, 3};
}

TMenuPlace CoilMenuPlace(int PX, int PY, int MW, int MH, int SX, int SY, int SW, int SH)
{
    TMenuPlace at{PX, PY};
    // The menu flips only when it fits on the other side, else it stays at the pointer. With SX 0,
    // SW 1000, PX 950 and MW 100 it moves to 851 and covers 851 to 950, so the pointer is still on
    // it.
    if (PX + MW > SX + SW && PX - MW + 1 >= SX)
        at.X = PX - MW + 1;
    if (PY + MH > SY + SH && PY - MH + 1 >= SY)
        at.Y = PY - MH + 1;
    return at;
}

void DELETECOIL(TModel &M, const std::string &SIDE, int32_t N)
{
    const bool supply = SIDE == "ZL";
    TCoilList &list = supply ? M.ZLEGARR : M.ALEGARR;
    int32_t &count = supply ? M.NUMCOILSZL : M.NUMCOILSAL;
    // An invalid number leaves the results untouched as well as the list.
    if (!ValidCoilIndex(count, N))
        return;
    // Reads no further than list[count]. Deleting 2 of 4 moves 3 to 2 and 4 to 3; slot 4 keeps its
    // old record, which the lowered count puts out of use.
    for (int32_t k = N; k < count; ++k)
        list[k] = list[k + 1];
    count -= 1;
    M.FStartUp.RadioButton7Enabled = false;
    CLEARCALCS(M, true, true, true, true, true, true);
}

TPressResult RECALLCOILDATA(TModel &M, int32_t X, int32_t Y, TPressButton BUTTON, int DRWMODE,
                            const TCoilPressCalls &CALLS)
{
    return PRESSCOIL(M, HitTestCoil(M, X, Y), BUTTON, DRWMODE, CALLS);
}

namespace {

int32_t CountOf(const TModel &M, bool SUPPLY)
{
    return std::clamp<int32_t>(SUPPLY ? M.NUMCOILSZL : M.NUMCOILSAL, 0, MAXCOILS);
}

}  // namespace

std::optional<TCoilHit> KeyboardCoil(const TModel &M, const std::optional<TCoilHit> &CURRENT)
{
    // The number is checked against the present count, so a coil remembered from before a deletion
    // is dropped once its number exceeds the count.
    if (CURRENT && CURRENT->N >= 1 && CURRENT->N <= CountOf(M, CURRENT->SIDE == "ZL"))
        return CURRENT;
    if (CountOf(M, true) > 0)
        return TCoilHit{"ZL", 1};
    if (CountOf(M, false) > 0)
        return TCoilHit{"AL", 1};
    return std::nullopt;
}

std::optional<TCoilHit> StepCoil(const TModel &M, const std::optional<TCoilHit> &CURRENT, TCoilStep STEP)
{
    // Without a valid CURRENT the step already starts from the first coil, so Down then lands on
    // coil 2 if there is one.
    std::optional<TCoilHit> at = KeyboardCoil(M, CURRENT);
    if (!at)
        return at;
    const bool supply = at->SIDE == "ZL";
    switch (STEP) {
    case TCoilStep::Up: at->N = std::max(1, at->N - 1); break;
    case TCoilStep::Down: at->N = std::min(CountOf(M, supply), at->N + 1); break;
    case TCoilStep::Left:
    case TCoilStep::Right: {
        const bool toSupply = STEP == TCoilStep::Left;
        // From exhaust coil 5, Left with three supply coils gives supply coil 3. A step towards
        // the side it is already on changes nothing.
        if (toSupply != supply && CountOf(M, toSupply) > 0)
            at = TCoilHit{toSupply ? "ZL" : "AL", std::min(at->N, CountOf(M, toSupply))};
        break;
    }
    }
    return at;
}

TPressResult PRESSCOIL(TModel &M, const std::optional<TCoilHit> &hit, TPressButton BUTTON, int DRWMODE,
                       const TCoilPressCalls &CALLS)
{
    // The run walks the coil lists and lets window events through: a press
    // then must not change them.
    if (!M.BERECHNUNGSTOP)
        return TPressResult::Ignored;
    // The number may come from the keyboard rather than the hit test, so it is checked before it
    // indexes the lists below.
    if (!hit || hit->N < 1 || hit->N > CountOf(M, hit->SIDE == "ZL"))
        return TPressResult::Handled;
    const bool supply = hit->SIDE == "ZL";
    // The records as they are at the press.
    TCoilEditCall call;
    call.W = (supply ? M.ZLEGARR : M.ALEGARR)[hit->N];
    call.EPW = (supply ? M.EPZLEGARR : M.EPALEGARR)[hit->N];
    call.S = (supply ? M.SZLEGARR : M.SALEGARR)[hit->N];
    call.SEP = (supply ? M.SEPZLEGARR : M.SEPALEGARR)[hit->N];
    call.COILNUM = hit->N;
    call.WRKIN = hit->SIDE;
    call.DRWMODE = DRWMODE;

    int action = 0;
    if (BUTTON == TPressButton::Left)
        action = 1;
    else if (BUTTON == TPressButton::Right && CALLS.MENU)
        action = CALLS.MENU();

    if (action == 1 && CALLS.EDIT) {
        const TCoilEditResult r = CALLS.EDIT(call);
        // Looked up only after the dialog has closed; the record goes into the master list alone,
        // not into the other cases' lists.
        TEingabeDaten &master = (supply ? M.ZLEGARR : M.ALEGARR)[hit->N];
        switch (r.OUTCOME) {
        case TCoilEditOutcome::FullRecord:
            master = r.RECORD;
            M.FStartUp.RadioButton7Enabled = false;
            CLEARCALCS(M, true, true, true, true, true, true);
            return TPressResult::Changed;
        case TCoilEditOutcome::NameOnly:
            // A new name is a change of the project, though no result goes.
            if (master.COILNAME != r.RECORD.COILNAME) {
                master.COILNAME = r.RECORD.COILNAME;
                M.ISANDERS = true;
                return TPressResult::Changed;
            }
            return TPressResult::Handled;
        case TCoilEditOutcome::NotConfirmed:
            return TPressResult::Handled;
        }
    }
    // Caller mode is tested here too, so a delete choice has no effect there whatever the menu
    // offered.
    if (action == 2 && !M.VyrCALL) {
        DELETECOIL(M, hit->SIDE, hit->N);
        return TPressResult::Changed;
    }
    return TPressResult::Handled;
}

}  // namespace tw
