#include "engine/cooler_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/cooler_march.h"
#include "engine/heater.h"

namespace tw {

namespace {

// More blocks than fit are reported by the march; counting stops there.
bool Full(const std::vector<int32_t> &blocks) { return blocks.size() > MAXSUBCOILS; }

int32_t Sections(const TEingabeDaten &E) { return E.NUMSPLITROW > 3 ? 3 : E.NUMSPLITROW; }

int32_t SectionRows(const TEingabeDaten &E, int32_t s)
{
    return s == 1 ? E.ROWNUM1 : (s == 2 ? E.ROWNUM2 : E.ROWNUM3);
}

}  // namespace

std::vector<int32_t> COOLERSUBCOILS(const TEingabeDaten &E, double DELTAAIR)
{
    std::vector<int32_t> blocks;
    if (DELTAAIR >= 10.0) {
        const double R = std::trunc(E.NUMROWS);
        const double n = R >= 2.0 ? std::trunc(R / 2.0) : 0.0;
        for (double i = 0; i < n && !Full(blocks); i += 1.0)
            blocks.push_back(2);
        return blocks;
    }
    for (int32_t s = 1; s <= Sections(E) && !Full(blocks); ++s) {
        const int32_t r = SectionRows(E, s);
        if (r <= 0)
            continue;
        if (DELTAAIR < 5.0 || r <= 4) {
            blocks.push_back(r);
            continue;
        }
        for (int32_t n = r / 4; n > 0 && !Full(blocks); --n)
            blocks.push_back(4);
        if (r % 4 > 0)
            blocks.push_back(r % 4);
    }
    return blocks;
}

int32_t COOLERSTARTROWS(const TEingabeDaten &E, double DELTAAIR)
{
    if (DELTAAIR >= 10.0)
        return std::isfinite(E.NUMROWS) && std::fabs(E.NUMROWS) < 2e9
                   ? static_cast<int32_t>(std::trunc(E.NUMROWS))
                   : 0;
    return Sections(E) >= 1 ? SectionRows(E, Sections(E)) : 0;
}

double COOLERMAXALFA(bool ADDENERGY, bool WORECOVERY, const std::string &CALCMODE, double AIRTON,
                     double AIRFON, double MAXALFAA)
{
    double a = 80.0;
    if (ADDENERGY && (CALCMODE == "SHRS" || CALCMODE == "HRS"))
        a = 60.0;
    if (WORECOVERY)
        a = 80.0;
    if (AIRTON >= 35.0 && AIRFON > 50.0)
        a = 60.0;
    if (a > MAXALFAA)
        a = MAXALFAA;
    return a;
}

double COOLERCOILTOLCAP(const TModel &M, bool ADDENERGY)
{
    const double LOOPTOL = M.FStartUp.SlRechTol / 10.0;
    if (ADDENERGY)
        return LOOPTOL;
    // The balance narrows its tolerance by the air span's share of 60 K, at
    // most 30-fold: so does the coil, or a marched coil could never let it
    // end (a summer case with 11 K between its air inlets ran to the cycle
    // bound and kept a label 0.3 points off the jointly solved one).
    const double share = (M.AIRMAXTEMP - M.AIRMINTEMP) / 60.0;
    return 0.5 * LOOPTOL * (share > 0.0 && std::isfinite(share) ? std::clamp(share, 1.0 / 30.0, 1.0) : 1.0);
}

void BERECHNENKVKUEHLERWASSER(TModel &M, const TEingabeDaten &EINGABE, int32_t N, bool ADDENERGY,
                              bool ISNORM, const std::string &INFOTX, double DELTAAIR,
                              bool /*DOWRITELOG*/, bool POSTOLERANCE, bool WORECOVERY,
                              double MAXALFAA, TCoilData &RESULT, const TCoolerBlockSolver &SOLVER)
{
    RESULT.FEHLER = 0;
    const double RR = std::trunc(std::trunc(EINGABE.NUMROWS * 100.0 + 0.5) / 100.0);
    M.FAKTORFLACHRES = ADAPTFLACHRES(
        EINGABE.COILGEOMETRY, std::isfinite(RR) && std::fabs(RR) < 2e9 ? static_cast<int32_t>(RR) : 0);

    const bool WINTER = EINGABE.CALCMODE == "HRS";
    TCoolerRules RULES;
    RULES.AIRTON = WINTER ? EINGABE.AIRTON : EINGABE.SAIRTON;
    RULES.AIRFON = WINTER ? EINGABE.AIRFON : EINGABE.SAIRFON;
    RULES.COILRTOL = std::min(ADDENERGY ? 1.0 : 0.5, COOLERCOILTOLCAP(M, ADDENERGY));
    RULES.RESTARTRTOL = std::min(0.5, COOLERCOILTOLCAP(M, ADDENERGY));
    RULES.POSTOLERANCE = POSTOLERANCE;
    RULES.ADDENERGY = ADDENERGY;
    RULES.HRS = WINTER;
    RULES.FAILENTRY = WINTER ? &M.ALARR[N] : &M.SZLEGARR[N];

    // Entry that takes the results, and the entry whose row sections split them.
    const TEingabeDaten *SOURCE = nullptr;
    if (WORECOVERY) {
        RULES.TARGET = &M.SEPZLEGARRZLONLY[N];
        SOURCE = &M.ZLEGARR[N];
    } else if (WINTER && ADDENERGY) {
        RULES.TARGET = &M.EPALEGARR[N];
        SOURCE = &M.ALEGARR[N];
    } else if (WINTER) {
        RULES.TARGET = &M.ALARR[N];
        SOURCE = &M.ALARR[N];
    } else if (ADDENERGY) {
        RULES.TARGET = &M.SEPZLEGARR[N];
        SOURCE = &M.ZLEGARR[N];
    } else {
        RULES.TARGET = &M.SZLEGARR[N];
        SOURCE = &M.ZLEGARR[N];
    }
    RULES.STARTS = TChainStarts::Kept;
    RULES.NUMSPLITROW = SOURCE->NUMSPLITROW;
    RULES.ROWNUM = {SOURCE->ROWNUM1, SOURCE->ROWNUM2, SOURCE->ROWNUM3};

    // Rating points use 2-row blocks unless asked for one block per section.
    if (ISNORM && DELTAAIR > -1.0)
        DELTAAIR = 20.0;
    const std::vector<int32_t> BLOCKS = COOLERSUBCOILS(EINGABE, DELTAAIR);
    RULES.STARTROWS = COOLERSTARTROWS(EINGABE, DELTAAIR);
    RULES.MAXALFAAUSSEN = COOLERMAXALFA(ADDENERGY, WORECOVERY, EINGABE.CALCMODE, RULES.AIRTON,
                                        RULES.AIRFON, MAXALFAA);

    // The solver always reads the block's air inlet from AIRTON / AIRFON.
    TEingabeDaten W = EINGABE;
    W.AIRTON = RULES.AIRTON;
    W.AIRFON = RULES.AIRFON;
    COOLERMARCH(M, W, BLOCKS, RULES, INFOTX, RESULT, SOLVER);
}

}  // namespace tw
