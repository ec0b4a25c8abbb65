#include "system/autosize.h"

#include <vector>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/sizing.h"
#include "ui/text/lang.h"

namespace tw {

namespace {

// What a sizing step may change in a coil.
struct TCoilShape {
    double NUMROWS;
    int32_t NUMSPLITROW, ROWNUM1, ROWNUM2, ROWNUM3;
    double FINSPACE, FINSPACE1, FINSPACE2, FINSPACE3;
    bool operator==(const TCoilShape &) const = default;
};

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
        TEingabeDaten next = step(master[n], n);
        next.TAUSCHER1.clear();
        next.TAUSCHER2.clear();
        next.TAUSCHER3.clear();
        master[n] = next;
        ep[n] = next;
        s[n] = next;
        sep[n] = next;
    }
}

void ROWSTEP(TModel &M, const std::function<TEingabeDaten(const TEingabeDaten &)> &STEP)
{
    const auto step = [&](const TEingabeDaten &e, int32_t) { return STEP(e); };
    STEPSIDE(M, TSide::Supply, step);
    STEPSIDE(M, TSide::Exhaust, step);
}

void FINSTEP(TModel &M, const TSizingSteps &STEPS, TSide SIDE, const std::string &DIRECTION)
{
    STEPSIDE(M, SIDE, [&](const TEingabeDaten &e, int32_t n) {
        return SIDE == TSide::Supply ? STEPS.FinSpace(M, e, n, 0, DIRECTION)
                                     : STEPS.FinSpace(M, e, 0, n, DIRECTION);
    });
}

}  // namespace

bool EFFHIGHVALUE(const std::string &CODE, const std::string &DEZITRENN, double &V)
{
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

    if (M.NEXTACTION == "NOVDI") {
        CLEARCALCS(M, true, true, true, true, true, true);
        M.NEXTACTION = "EXIT";
    }
    if (M.LASTAUTOACTION == "LSTFIX")
        M.NEXTACTION = "EXIT";

    if (M.NEXTACTION == "EFFLOW") {
        if (M.LASTAUTOACTION == "NONE" || M.LASTAUTOACTION == "MOREROWS") {
            M.LASTAUTOACTION = "MOREROWS";
            SHOWSTEP(M, LangKey::MehrRohr);
            ROWSTEP(M, STEPS.AddRows);
        } else if (M.LASTAUTOACTION == "ENCPA" || M.LASTAUTOACTION == "DECPA") {
            if (M.LASTPAMOD == "AL") {
                SHOWSTEP(M, LangKey::WenigerLamZl);
                FINSTEP(M, STEPS, TSide::Supply, "DN");
                M.LASTPAMOD = "ZL";
            } else {
                SHOWSTEP(M, LangKey::WenigerLamAl);
                FINSTEP(M, STEPS, TSide::Exhaust, "DN");
                M.LASTPAMOD = "AL";
            }
            M.LASTAUTOACTION = "DECPA";
        }
        setUp = ratingForm;
    }

    if (M.NEXTACTION.compare(0, 6, "EFFHIG") == 0) {
        if (ratingForm) {
            // Within 5 % above the target the efficiency is accepted.
            double v = 0.0;
            if (EFFHIGHVALUE(M.NEXTACTION, M.DEZITRENN, v) && M.MINENEFF * 1.05 > v) {
                M.LASTAUTOACTION = "EXIT";
                M.NEXTACTION = "EXIT";
            }
        }
        if (M.LASTAUTOACTION == "NONE") {
            SHOWSTEP(M, LangKey::WenigerRohr);
            ROWSTEP(M, STEPS.LessRows);
        } else if (M.LASTAUTOACTION == "MOREROWS" || M.LASTAUTOACTION == "ENCPA" ||
                   M.LASTAUTOACTION == "DECPA") {
            // The first spacing step goes to the supply coils.
            if (M.LASTPAMOD == "NONE")
                M.LASTPAMOD = "AL";
            if (M.LASTPAMOD == "AL") {
                SHOWSTEP(M, LangKey::MehrLamZl);
                FINSTEP(M, STEPS, TSide::Supply, "UP");
                M.LASTPAMOD = "ZL";
            } else {
                SHOWSTEP(M, LangKey::MehrLamAl);
                FINSTEP(M, STEPS, TSide::Exhaust, "UP");
                M.LASTPAMOD = "AL";
            }
            M.LASTAUTOACTION = M.LASTAUTOACTION == "DECPA" ? "LSTFIX" : "ENCPA";
        }
        setUp = ratingForm;
    }

    if (setUp && STEPS.SetUp) {
        // Its message is not shown, unless it blocks the calculation.
        d.SETUP = STEPS.SetUp(M);
        if (d.SETUP.BLOCKING)
            M.NEXTACTION = "EXIT";
    }

    d.Changed = SHAPES(M) != before;
    if (!d.Changed)
        M.NEXTACTION = "EXIT";
    return d;
}

TSetupResult RATINGSIZINGSTEP(TModel &M)
{
    return APPLYSIZINGSTEP(M, TSizingForm::RatingPoint).SETUP;
}

void CALCSIZINGSTEP(TModel &M) { APPLYSIZINGSTEP(M, TSizingForm::Calculate); }

const TSizingSteps &RealSizingSteps()
{
    static const TSizingSteps steps{ADDMOREROWS, LESSROWS, MODFINSPACE, CALCKVBASICS};
    return steps;
}

}  // namespace tw
