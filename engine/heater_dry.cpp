/*
 * Sets up the block march for a heating coil in the summer drying case, with air inlet, blocks and
 * row sections taken from EINGABE. Results and failure codes both go into the by-value PART, which
 * is then returned.
 */
#include "engine/heater_driver.h"
#include "engine/heater_march.h"

namespace tw {

TEingabeDaten BERECHNENKVSDRYERHITZER(TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART,
                                      int32_t /*N*/, const std::string & /*INZLAL*/,
                                      const std::string &INFOTX, double DELTAAIR, bool /*DOWRITELOG*/,
                                      TCoilData &RESULT, const THeaterBlockSolver &SOLVER)
{
    THeaterRules RULES;
    RULES.AIRTON = EINGABE.SAIRTON;
    RULES.AIRFON = EINGABE.SAIRFON;
    RULES.DRYSTART = true;
    RULES.LIMIT = THeaterRules::TLimit::LastBlockInlet;
    RULES.FAILENTRY = &PART;
    RULES.TARGET = &PART;
    RULES.STARTS = TChainStarts::NotKept;  // a part record, no coil of its own
    RULES.NUMSPLITROW = EINGABE.NUMSPLITROW;
    RULES.ROWNUM[0] = EINGABE.ROWNUM1;
    RULES.ROWNUM[1] = EINGABE.ROWNUM2;
    RULES.ROWNUM[2] = EINGABE.ROWNUM3;

    // RULES points into the local PART, so the march must finish before PART is returned.
    HEATERMARCH(M, EINGABE, HEATERSUBCOILS(EINGABE, DELTAAIR), RULES, INFOTX, RESULT, SOLVER);
    return PART;
}

}  // namespace tw
