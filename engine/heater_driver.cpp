/*
 * Cuts a heating coil into row blocks and sets the rules under which HEATERMARCH balances them.
 * The calculation mode and the feed and recovery flags choose the air inlet, the start limit, the
 * case-list entry that takes the section results and the record whose row sections they follow.
 * Results leave through the lists of M and through RESULT.
 */
#include "engine/heater_driver.h"

#include <cmath>

#include "engine/heater_march.h"

namespace tw {

namespace {

// More blocks than fit are reported by the driver; counting stops there.
bool Full(const std::vector<int32_t> &blocks) { return blocks.size() > MAXSUBCOILS; }

// Blocks of `size` rows over r rows, the rest in a last block.
void AppendBlocks(std::vector<int32_t> &blocks, int32_t r, int32_t size)
{
    if (r <= 0)
        return;
    if (r <= size) {
        blocks.push_back(r);
        return;
    }
    // Stops once the list is past MAXSUBCOILS, which is enough for HEATERMARCH to refuse the coil.
    for (int32_t n = r / size; n > 0 && !Full(blocks); --n)
        blocks.push_back(size);
    // 10 rows in blocks of 4 give 4, 4, 2.
    if (r % size > 0)
        blocks.push_back(r % size);
}

}  // namespace

std::vector<int32_t> HEATERSUBCOILS(const TEingabeDaten &E, double DELTAAIR)
{
    std::vector<int32_t> blocks;
    if (DELTAAIR >= 10.0) {
        // Row sections are ignored here: 6 rows give 2, 2, 2 even when split 3 + 3.
        const double R = std::trunc(E.NUMROWS);
        const double n = R >= 2.0 ? std::trunc(R / 2.0) : 0.0;
        for (double i = 0; i < n && !Full(blocks); i += 1.0)
            blocks.push_back(2);
        return blocks;
    }
    const int32_t size = DELTAAIR >= 5.0 ? 4 : 8;
    const int32_t sections = E.NUMSPLITROW <= 0 ? 1 : (E.NUMSPLITROW > 3 ? 3 : E.NUMSPLITROW);
    const int32_t rows[3] = {E.ROWNUM1, E.ROWNUM2, E.ROWNUM3};
    for (int32_t s = 0; s < sections; ++s)
        AppendBlocks(blocks, rows[s], size);
    return blocks;
}

void BERECHNENKVERHITZERWASSER(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                               bool ADDENERGY, bool ISNORM, const std::string &INFOTX,
                               double DELTAAIR, bool /*DOWRITELOG*/, bool WORECOVERY,
                               TCoilData &RESULT, const THeaterBlockSolver &SOLVER)
{
    const bool WINTER = EINGABE.CALCMODE == "HRS";

    THeaterRules RULES;
    RULES.AIRTON = WINTER ? EINGABE.AIRTON : EINGABE.SAIRTON;
    RULES.AIRFON = WINTER ? EINGABE.AIRFON : EINGABE.SAIRFON;
    // With a feed, CheckCoil accepts a fixed 0.2 K inlet mismatch; a negative value selects its
    // widening tolerance instead.
    RULES.FIXEDACCEPT = ADDENERGY ? 0.2 : -1.0;
    if (WINTER)
        RULES.LIMIT = ISNORM ? THeaterRules::TLimit::Norm : THeaterRules::TLimit::AboveInlet05;
    else
        RULES.LIMIT = THeaterRules::TLimit::AboveInlet01;
    // A failure can land in another entry than the results: a winter feed coil reports 101 in
    // ZLARR but fills EPZLEGARR.
    RULES.FAILENTRY = WINTER ? &M.ZLARR[N] : &M.SALEGARR[N];

    const TEingabeDaten *SOURCE = nullptr;
    if (WORECOVERY) {
        RULES.TARGET = &M.EPZLEGARRZLONLY[N];
        SOURCE = &M.ZLEGARR[N];
    } else if (WINTER) {
        RULES.TARGET = ADDENERGY ? &M.EPZLEGARR[N] : &M.ZLARR[N];
        SOURCE = ADDENERGY ? &M.ZLEGARR[N] : &M.ZLARR[N];
    } else {
        RULES.TARGET = ADDENERGY ? &M.SEPALEGARR[N] : &M.SALEGARR[N];
        SOURCE = &M.ALEGARR[N];
    }
    RULES.STARTS = TChainStarts::Kept;
    // Sections come from the list record but blocks from EINGABE, so both must describe the same
    // rows.
    RULES.NUMSPLITROW = SOURCE->NUMSPLITROW;
    RULES.ROWNUM[0] = SOURCE->ROWNUM1;
    RULES.ROWNUM[1] = SOURCE->ROWNUM2;
    RULES.ROWNUM[2] = SOURCE->ROWNUM3;
    RULES.WORECOVERY = WORECOVERY;
    RULES.FEED = ADDENERGY;

    // A coil with its own heat feed keeps the loop 2 K below the feed's
    // supply temperature.
    if (WINTER && ADDENERGY && EINGABE.USEADDPWR != 0)
        M.AIRMAXTEMP = EINGABE.ADDPWRON - 2.0;

    // Rating points use 2-row blocks unless asked for the coarsest split.
    if (ISNORM && DELTAAIR > -1.0)
        DELTAAIR = 20.0;

    // Must follow the AIRMAXTEMP change above, because the march derives its warm limit on entry.
    HEATERMARCH(M, EINGABE, HEATERSUBCOILS(EINGABE, DELTAAIR), RULES, INFOTX, RESULT, SOLVER);
}

}  // namespace tw
