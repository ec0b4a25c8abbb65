/*
 * Drives the coils of both sides towards an efficiency target by rating a design, deciding on one
 * change and rating again. RATINGSIZINGLOOP owns the repetition: it snapshots the master entries,
 * runs a pass and calls the step callback, for which RATINGSIZINGSTEP offers the table in
 * APPLYSIZINGSTEP. That table reads the code in NEXTACTION and changes rows or fin spacing.
 * LASTAUTOACTION and LASTPAMOD carry the history between decisions, so a step depends on the ones
 * before it. After the last decision an earlier snapshot may be put back, and the kept design is
 * rated again where needed.
 */
#include "system/autosize.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/sizing.h"
#include "engine/sizing_actions.h"
#include "system/rating_balance.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// What a sizing step may change in a coil.
struct TCoilShape {
    double NUMROWS;
    int32_t NUMSPLITROW, ROWNUM1, ROWNUM2, ROWNUM3;
    double FINSPACE, FINSPACE1, FINSPACE2, FINSPACE3;
    bool operator==(const TCoilShape &) const = default;
};

// Lists the supply coils first, then the exhaust coils. Two snapshots are equal only when each of
// these fields matches exactly, so comparing them shows whether a step changed a coil; a change in
// another field goes unnoticed.
std::vector<TCoilShape> SHAPES(const TModel &M)
{
    std::vector<TCoilShape> out;
    const auto add = [&](const TEingabeDaten &e) {
        out.push_back({e.NUMROWS, e.NUMSPLITROW, e.ROWNUM1, e.ROWNUM2, e.ROWNUM3, e.FINSPACE,
                       e.FINSPACE1, e.FINSPACE2, e.FINSPACE3});
    };
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        add(M.ZLEGARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        add(M.ALEGARR[n]);
    return out;
}

void SHOWSTEP(TModel &M, LangKey KEY)
{
    M.FStartUp.PrMess2 = FLang().text(KEY);
    M.FStartUp.PrMess2Visible = true;
    M.Host->ProgressChanged();
}

enum class TSide { Supply, Exhaust };

// One step on every coil of a side: the step's result replaces the master
// entry, its designations are emptied and it is copied whole into the
// heat-feed, summer and cold-feed lists.
template <class STEP>
void STEPSIDE(TModel &M, TSide SIDE, STEP step)
{
    const bool supply = SIDE == TSide::Supply;
    TCoilList &master = supply ? M.ZLEGARR : M.ALEGARR;
    TCoilList &ep = supply ? M.EPZLEGARR : M.EPALEGARR;
    TCoilList &s = supply ? M.SZLEGARR : M.SALEGARR;
    TCoilList &sep = supply ? M.SEPZLEGARR : M.SEPALEGARR;
    const int32_t count = supply ? M.NUMCOILSZL : M.NUMCOILSAL;
    for (int32_t n = 1; n <= count; ++n) {
        // The step reads the master entry by reference, so its result is held separately until
        // that entry is overwritten.
        TEingabeDaten next = step(master[n], n);
        CLEARDESIGNATIONS(next);
        master[n] = next;
        ep[n] = next;
        s[n] = next;
        sep[n] = next;
    }
}

// One row decision touches the coils of both sides together, while a spacing step takes one side
// at a time.
void ROWSTEP(TModel &M, const std::function<TEingabeDaten(const TEingabeDaten &)> &STEP)
{
    const auto step = [&](const TEingabeDaten &e, int32_t) { return STEP(e); };
    STEPSIDE(M, TSide::Supply, step);
    STEPSIDE(M, TSide::Exhaust, step);
}

// The coil number goes into the argument of its own side and 0 into the other; this is how
// FinSpace learns the side.
void FINSTEP(TModel &M, const TSizingSteps &STEPS, TSide SIDE, const std::string &DIRECTION)
{
    STEPSIDE(M, SIDE, [&](const TEingabeDaten &e, int32_t n) {
        return SIDE == TSide::Supply ? STEPS.FinSpace(M, e, n, 0, DIRECTION)
                                     : STEPS.FinSpace(M, e, 0, n, DIRECTION);
    });
}

// The master entries of both sides: a design the loop may come back to.
struct TDesign {
    // Counted from 0 while the model's lists count from 1, so coil n is at n - 1.
    std::vector<TEingabeDaten> ZL, AL;
    double EFF = 0.0;
};

TDesign DESIGN(const TModel &M, double EFF)
{
    TDesign d;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        d.ZL.push_back(M.ZLEGARR[n]);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        d.AL.push_back(M.ALEGARR[n]);
    d.EFF = EFF;
    return d;
}

// Goes through STEPSIDE, so the three dependent lists return to the old design too. The coil
// counts must still be those DESIGN saw, because they bound the index into the snapshot.
void RESTORE(TModel &M, const TDesign &D)
{
    STEPSIDE(M, TSide::Supply, [&](const TEingabeDaten &, int32_t n) { return D.ZL[n - 1]; });
    STEPSIDE(M, TSide::Exhaust, [&](const TEingabeDaten &, int32_t n) { return D.AL[n - 1]; });
}

double DEEPESTCOIL(const TModel &M)
{
    double rows = 0.0;
    for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
        rows = std::max(rows, M.ZLEGARR[n].NUMROWS);
    for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
        rows = std::max(rows, M.ALEGARR[n].NUMROWS);
    return rows;
}

bool IsEmptyReason(const std::string &T) { return TRIMTEXT(T).empty(); }

std::string OUTOFREACH(const TModel &M, TSizingEnd END, double TARGET, double EFF, const std::string &REASON)
{
    const auto num = [&](double v) { return TRIMTEXT(NUMBERTEXT(v, M.DEZITRENN)); };
    // Outside the two named ends the efficiency chooses the text: above 0 a rated design is kept
    // and can be reported, while the loop passes 0 when not even its first design was rated.
    const LangKey key = END == TSizingEnd::MaxDepth ? LangKey::SizeMaxDepth
                        : END == TSizingEnd::NoGain ? LangKey::SizeNoGain
                        : EFF > 0.0                 ? LangKey::SizeUnrated
                                                    : LangKey::SizeNotRated;
    // A rating point without result that said nothing: no results, then.
    const std::string reason = IsEmptyReason(REASON) ? FLang().text(LangKey::CaseNoResults) : TRIMTEXT(REASON);
    return TRIMTEXT(fillPlaceholders(FLang().text(key), {{placeholder::Target, num(TARGET)},
                                                         {placeholder::Eff, num(EFF)},
                                                         {placeholder::Rows, num(DEEPESTCOIL(M))},
                                                         {placeholder::Reason, reason}}));
}

}  // namespace

TRatingSizingResult RATINGSIZINGLOOP(TModel &M, bool ONEN308, const TRatingSizing &S, int PASSLIMIT)
{
    TRatingSizingResult R;
    // Held until the function returns, so its scope also covers the ratings made after the loop.
    const TRatingReuse reuse;
    const double target = ONEN308 ? M.MINENEFF : M.MINERPEFF;
    const auto efficiency = [&] { return ONEN308 ? M.EFF525 : M.EFFERP; };
    const auto rated = [&] { return !(ONEN308 ? M.FStartUp.WEN308 : M.FStartUp.WErP).empty(); };
    // The efficiency unrounded, for the gain of a row pair.
    const auto exact = [&] { return ((ONEN308 ? M.RWT525EN : M.RWT525ERP) - 5.0) * 5.0; };
    const auto show = [&](const std::string &text) {
        if (S.Show)
            S.Show(text);
    };

    std::optional<TDesign> met;       // the met design with the least efficiency
    std::optional<TDesign> lastRated;  // the last design the rating point rated
    std::string unrated;               // why the step's design was not rated
    double lastExact = NAN;
    bool rerate = false;  // the design kept has no full rating yet
    for (int passes = 1;; ++passes) {
        // Taken before the pass, so it holds the coils as this pass receives them. The efficiency
        // is filled in once it is known.
        const TDesign design = DESIGN(M, 0.0);
        const std::string text = S.Pass();
        ++R.PASSES;
        // A stop is tested before the rating is read. It leaves at once, with no design put back
        // and no further rating.
        if (M.BERECHNUNGSTOP) {
            show(text);
            R.END = TSizingEnd::Stopped;
            return R;
        }
        if (!rated()) {
            // No rating for this design: back to the last one rated, which
            // the message then names with this one's reason.
            unrated = text;
            if (lastRated) {
                R.END = TSizingEnd::Unrated;
                break;
            }
            // Not even the first design was rated, so there is nothing to go back to. The pass's
            // own text is not shown but becomes the reason in the message.
            R.END = TSizingEnd::Unrated;
            R.MESSAGE = OUTOFREACH(M, R.END, target, 0.0, unrated);
            M.NEXTACTION = ACTION_EXIT;
            return R;
        }
        show(text);
        const std::string code = M.NEXTACTION;
        const double eff = efficiency();
        lastRated = design;
        lastRated->EFF = eff;
        // Only a pass that left a code went without copy-back and class.
        rerate = code == ACTION_EFFLOW || code.compare(0, 6, ACTION_EFFHIGH) == 0;
        // With a target of 73, passes at 75.0 and then 73.4 leave the second as the met design; a
        // later 74.0 does not replace it. The test against 0 keeps a design without efficiency out
        // when the target itself is 0.
        if (eff > 0.0 && eff >= target && (!met || eff < met->EFF)) {
            met = design;
            met->EFF = eff;
        }
        // This condition must match the row-adding branch of APPLYSIZINGSTEP. Testing ahead of the
        // step leaves the coils at the design just rated: 18 rows may still grow to 20, but 19 or
        // 20 end the loop.
        if (code == ACTION_EFFLOW && (M.LASTAUTOACTION == STEP_NONE || M.LASTAUTOACTION == STEP_MOREROWS)) {
            // The next step would add rows.
            if (DEEPESTCOIL(M) + 2 > MAXSIZINGROWS) {
                R.END = TSizingEnd::MaxDepth;
                break;
            }
            // Only a pass that follows a row step measures the gain of a row pair. On the first
            // pass lastExact is still NAN, so no gain is judged.
            if (M.LASTAUTOACTION == STEP_MOREROWS && std::isfinite(lastExact) &&
                exact() - lastExact < MINROWGAIN) {
                R.END = TSizingEnd::NoGain;
                break;
            }
        }
        // Kept for the next pass's gain. A temperature of 19.00 gives (19.00 - 5) * 5 = 70.0 and
        // 19.02 gives 70.1, a gain the rounded efficiency could blur.
        lastExact = exact();

        const std::vector<TCoilShape> before = SHAPES(M);
        const TSetupResult r = S.Step(M);
        if (r.BLOCKING) {
            R.END = TSizingEnd::Blocked;
            R.SETUP = r;
            M.NEXTACTION = ACTION_EXIT;
            return R;
        }
        const bool changed = SHAPES(M) != before;
        // A decision that changed nothing would repeat the same pass for ever.
        if (!changed || passes >= PASSLIMIT)
            M.NEXTACTION = ACTION_EXIT;
        if (M.NEXTACTION == ACTION_EXIT) {
            // The step changed the coils after the last pass, for example at PASSLIMIT, so the
            // model's rating still belongs to the previous shape.
            rerate = rerate || changed;
            break;
        }
    }
    M.NEXTACTION = ACTION_EXIT;

    // The design kept is rated as a calculation without a target rates it.
    const auto rate = [&] {
        // The targets are set to 0 only for this pass and put back afterwards. NEXTACTION is
        // forced to EXIT because the pass may write a code that nobody is to act on.
        const double minen = M.MINENEFF, minerp = M.MINERPEFF;
        M.MINENEFF = M.MINERPEFF = 0.0;
        show(S.Pass());
        ++R.PASSES;
        M.MINENEFF = minen;
        M.MINERPEFF = minerp;
        M.NEXTACTION = ACTION_EXIT;
    };
    // Back to an earlier design: the set-up again, then its full rating.
    const auto restore = [&](const TDesign &D) {
        RESTORE(M, D);
        // The set-up must come before the rating, which works on the restored coils. False tells
        // the caller to return the blocked result as it stands.
        if (S.SetUp) {
            const TSetupResult r = S.SetUp(M);
            if (r.BLOCKING) {
                R.END = TSizingEnd::Blocked;
                R.SETUP = r;
                return false;
            }
        }
        rate();
        return true;
    };
    if (R.END == TSizingEnd::Unrated) {
        // A design that met the target stands before the last one rated.
        const bool reached = met.has_value();
        if (!restore(reached ? *met : *lastRated))
            return R;
        if (M.BERECHNUNGSTOP) {
            R.END = TSizingEnd::Stopped;
            return R;
        }
        // No message when a met design was put back, since the target is then reached. The
        // efficiency is read after the new rating.
        if (!reached)
            R.MESSAGE = OUTOFREACH(M, R.END, target, efficiency(), unrated);
        return R;
    }
    if (rerate) {
        rate();
        if (M.BERECHNUNGSTOP) {
            R.END = TSizingEnd::Stopped;
            return R;
        }
    }
    // Judged after the rating above, so it is the final efficiency that counts. With a target of
    // 73, a design at 74.2 is put back when the last step ended at 72.6.
    if (met && efficiency() < target) {
        // The protocol's last step fell below the target after a design met it.
        if (!restore(*met))
            return R;
        if (M.BERECHNUNGSTOP) {
            R.END = TSizingEnd::Stopped;
            return R;
        }
    }
    if (R.END == TSizingEnd::MaxDepth || R.END == TSizingEnd::NoGain)
        R.MESSAGE = OUTOFREACH(M, R.END, target, efficiency(), "");
    return R;
}

bool EFFHIGHVALUE(const std::string &CODE, const std::string &DEZITRENN, double &V)
{
    // "EFFHIGH[+78,3]" is stripped to "78,3", which reads as 78.3 with a comma as separator.
    std::string s = CODE;
    const auto removeAll = [&s](const std::string &what) {
        for (auto p = s.find(what); p != std::string::npos; p = s.find(what))
            s.erase(p, what.size());
    };
    removeAll("EFFHIGH[");
    removeAll("]");
    removeAll("+");
    removeAll(" ");
    return TRYREADFLOAT(s, DEZITRENN, V);
}

TSizingDecision APPLYSIZINGSTEP(TModel &M, TSizingForm FORM, const TSizingSteps &STEPS)
{
    const bool ratingForm = FORM == TSizingForm::RatingPoint;
    const std::vector<TCoilShape> before = SHAPES(M);
    TSizingDecision d;
    bool setUp = false;

    // The blocks below run in sequence and each tests NEXTACTION afresh. Setting EXIT here
    // therefore skips both the low and the high branch.
    if (M.NEXTACTION == ACTION_NOVDI) {
        CLEARCALCS(M, true, true, true, true, true, true);
        M.NEXTACTION = ACTION_EXIT;
    }
    // STEP_LSTFIX marks that the closing correction has been made, so whatever the new pass
    // reports, no further step follows.
    if (M.LASTAUTOACTION == STEP_LSTFIX)
        M.NEXTACTION = ACTION_EXIT;

    if (M.NEXTACTION == ACTION_EFFLOW) {
        if (M.LASTAUTOACTION == STEP_NONE || M.LASTAUTOACTION == STEP_MOREROWS) {
            M.LASTAUTOACTION = STEP_MOREROWS;
            SHOWSTEP(M, LangKey::MehrRohr);
            ROWSTEP(M, STEPS.AddRows);
        } else if (M.LASTAUTOACTION == STEP_ENCPA || M.LASTAUTOACTION == STEP_DECPA) {
            // Spacing steps alternate: the side that did not take the last one is changed now.
            if (M.LASTPAMOD == SIDE_EXHAUST) {
                SHOWSTEP(M, LangKey::WenigerLamZl);
                FINSTEP(M, STEPS, TSide::Supply, "DN");
                M.LASTPAMOD = SIDE_SUPPLY;
            } else {
                SHOWSTEP(M, LangKey::WenigerLamAl);
                FINSTEP(M, STEPS, TSide::Exhaust, "DN");
                M.LASTPAMOD = SIDE_EXHAUST;
            }
            M.LASTAUTOACTION = STEP_DECPA;
        }
        setUp = ratingForm;
    }

    if (M.NEXTACTION.compare(0, 6, ACTION_EFFHIGH) == 0) {
        if (ratingForm) {
            // Within 5 % above the target the efficiency is accepted.
            double v = 0.0;
            // A target of 70 accepts values below 73.5, so 73.4 ends the sizing and 73.6 goes on.
            // An unreadable value is not accepted.
            if (EFFHIGHVALUE(M.NEXTACTION, M.DEZITRENN, v) && M.MINENEFF * 1.05 > v) {
                // Changing the last action as well keeps both branches below from matching, so the
                // accepted coils stay as they are.
                M.LASTAUTOACTION = ACTION_EXIT;
                M.NEXTACTION = ACTION_EXIT;
            }
        }
        // LASTAUTOACTION stays STEP_NONE, so repeated high results keep removing rows. The first
        // low result then adds a pair and sets STEP_MOREROWS, after which a high result moves on
        // to fin spacing instead of removing the pair again.
        if (M.LASTAUTOACTION == STEP_NONE) {
            SHOWSTEP(M, LangKey::WenigerRohr);
            ROWSTEP(M, STEPS.LessRows);
        } else if (M.LASTAUTOACTION == STEP_MOREROWS || M.LASTAUTOACTION == STEP_ENCPA ||
                   M.LASTAUTOACTION == STEP_DECPA) {
            // The first spacing step goes to the supply coils.
            if (M.LASTPAMOD == STEP_NONE)
                M.LASTPAMOD = SIDE_EXHAUST;
            if (M.LASTPAMOD == SIDE_EXHAUST) {
                SHOWSTEP(M, LangKey::MehrLamZl);
                FINSTEP(M, STEPS, TSide::Supply, "UP");
                M.LASTPAMOD = SIDE_SUPPLY;
            } else {
                SHOWSTEP(M, LangKey::MehrLamAl);
                FINSTEP(M, STEPS, TSide::Exhaust, "UP");
                M.LASTPAMOD = SIDE_EXHAUST;
            }
            // A step up after a step down is the closing one. Without STEP_LSTFIX the two
            // directions could alternate until the pass limit.
            M.LASTAUTOACTION = M.LASTAUTOACTION == STEP_DECPA ? STEP_LSTFIX : STEP_ENCPA;
        }
        setUp = ratingForm;
    }

    if (setUp && STEPS.SetUp) {
        // Its message is not shown, unless it blocks the calculation.
        d.SETUP = STEPS.SetUp(M);
        if (d.SETUP.BLOCKING)
            M.NEXTACTION = ACTION_EXIT;
    }

    // Compared after the set-up, so a change it makes to the shapes counts too. A last action that
    // matches no branch also ends here as unchanged.
    d.Changed = SHAPES(M) != before;
    if (!d.Changed)
        M.NEXTACTION = ACTION_EXIT;
    return d;
}

// Drops the Changed flag; RATINGSIZINGLOOP compares the shapes itself.
TSetupResult RATINGSIZINGSTEP(TModel &M)
{
    return APPLYSIZINGSTEP(M, TSizingForm::RatingPoint).SETUP;
}

void CALCSIZINGSTEP(TModel &M) { APPLYSIZINGSTEP(M, TSizingForm::Calculate); }

const TSizingSteps &RealSizingSteps()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const TSizingSteps steps{ADDMOREROWS, LESSROWS, MODFINSPACE, CALCKVBASICS};
    return steps;
}

}  // namespace tw
