/*
 * Prepares the cooling part of a drying coil for the shared block march and picks block 1's start
 * inlet for its next pass. The march writes section results or the failure into the by-value PART,
 * which is returned however it ends. Between passes it calls DRYRESTARTINLET, which updates the
 * march's best and current start inlets by reference.
 */
#include <algorithm>
#include <cmath>

#include "engine/cooler_driver.h"
#include "engine/cooler_march.h"

namespace tw {

TEingabeDaten BERECHNENKVSDRYKUEHLEN(TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART,
                                     int32_t /*N*/, const std::string & /*INZLAL*/,
                                     const std::string &INFOTX, double DELTAAIR, bool /*DOWRITELOG*/,
                                     bool POSTOLERANCE, double MAXALFAA, TCoilData &RESULT,
                                     const TCoolerBlockSolver &SOLVER)
{
    RESULT.FEHLER = 0;
    const bool WINTER = EINGABE.CALCMODE == "HRS";
    TCoolerRules RULES;
    RULES.AIRTON = WINTER ? EINGABE.AIRTON : EINGABE.SAIRTON;
    RULES.AIRFON = WINTER ? EINGABE.AIRFON : EINGABE.SAIRFON;
    // As the loop's cooling coils: within half the balance tolerance, so the
    // drying case's loop can balance on the part's computed inlet.
    RULES.COILRTOL = std::min(0.5, COOLERCOILTOLCAP(M, false));
    RULES.POSTOLERANCE = POSTOLERANCE;
    RULES.DRY = true;
    RULES.INLETMARGIN = 0.3;
    RULES.MAXPASSES = 500;
    RULES.MAXALFAAUSSEN = MAXALFAA < 80.0 ? MAXALFAA : 80.0;
    // Both pointers aim at the local copy, so the caller's record changes only through the
    // returned value.
    RULES.FAILENTRY = &PART;
    RULES.TARGET = &PART;
    RULES.STARTS = TChainStarts::NotKept;  // a part record, no coil of its own
    RULES.NUMSPLITROW = EINGABE.NUMSPLITROW;
    RULES.ROWNUM = {EINGABE.ROWNUM1, EINGABE.ROWNUM2, EINGABE.ROWNUM3};
    RULES.STARTROWS = COOLERSTARTROWS(EINGABE, DELTAAIR);

    TEingabeDaten W = EINGABE;
    W.AIRTON = RULES.AIRTON;
    W.AIRFON = RULES.AIRFON;
    COOLERMARCH(M, W, COOLERSUBCOILS(EINGABE, DELTAAIR), RULES, INFOTX, RESULT, SOLVER);
    return PART;
}

double DRYRESTARTINLET(double CURRENTWDIFF, double BESTWDIFF, double &BESTMEDON,
                       double &CURRENTMEDON, double TOTMEDOFF, double TMEDON,
                       double SUBCOILTOLERANCE)
{
    // With a best mismatch of 0.2 K, passes up to 1.0 K off restart from the outlet estimate.
    if (std::fabs(CURRENTWDIFF) <= 5.0 * std::fabs(BESTWDIFF)) {
        CURRENTMEDON = TOTMEDOFF;
        return TOTMEDOFF;
    }
    // Positive means block NB needed medium colder than the part's inlet; the raise accumulates
    // through the reference.
    if (CURRENTWDIFF > 0.0) {
        BESTMEDON = BESTMEDON + 2.0 * SUBCOILTOLERANCE;
        return BESTMEDON;
    }
    return TMEDON;
}

}  // namespace tw
