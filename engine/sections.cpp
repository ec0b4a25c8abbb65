/*
 * Condenses the results of single block solves into the row sections of a coil record. BLOCKVALUES
 * turns each solve into a table entry, SECTIONLASTBLOCK finds the block range of a section from
 * its row count, and WRITESECTIONBLOCKS folds that range into the section's fields. Sections have
 * to be written in ascending order, since sections 2 and 3 read a medium inlet stored by the one
 * before.
 */
#include "engine/sections.h"

namespace tw {

TEMPCALCDATA BLOCKVALUES(const TEingabeDaten &W, const TCoilData &BLK)
{
    TEMPCALCDATA TR;
    TR.AIRTON = W.AIRTON;
    TR.AIRFON = W.AIRFON;
    TR.AIRTOFF = BLK.LUFTTEMPAUS;
    TR.AIRFOFF = BLK.LUFTFEUCHTEAUS;
    TR.AIRPA = BLK.LUFTPA;
    TR.AIRPAWET = BLK.LUFTPAFEUCHT;
    TR.POWER = BLK.LEISTUNG;
    TR.MEDON = W.MEDON;
    TR.MEDOFF = BLK.MEDAUS;
    TR.MEDKPA = BLK.MEDKPA;
    TR.MEDSPEED = BLK.MEDSPEED;
    TR.BSHR = BLK.F_SHR;
    TR.KONDENSAT = BLK.KONDENSAT;
    TR.KWERT = BLK.KWERT;
    TR.AIRVOLOFF = BLK.AIRVOLOUT;
    TR.FLACHE = BLK.FLACHE;
    return TR;
}

// AIRVOLOUT is not set here and keeps what RESULT already held.
void ACCEPTCOIL(TCoilData &RESULT, double AIRTOFF, double AIRFOFF, double TOTPWR, double MEDEIN,
                double MEDAUS, double QMEDIUM)
{
    RESULT.LUFTTEMPAUS = AIRTOFF;
    RESULT.LUFTFEUCHTEAUS = AIRFOFF;
    RESULT.KONDENSAT = 0.0;
    RESULT.LUFTPA = 0.0;
    RESULT.LUFTPAFEUCHT = 0.0;
    RESULT.LEISTUNG = TOTPWR;
    RESULT.POWERRES = 0.0;
    RESULT.F_SHR = 1.0;
    RESULT.MEDEIN = MEDEIN;
    RESULT.MEDAUS = MEDAUS;
    RESULT.MEDMENGE = QMEDIUM;
    RESULT.MEDSPEED = 0.0;
    RESULT.MEDKPA = 0.0;
    RESULT.KWERT = 0.0;
    RESULT.FLACHE = 0.0;
}

int SECTIONLASTBLOCK(const std::vector<int32_t> &BLOCKROWS, int FIRST, int32_t ROWS)
{
    const int NB = static_cast<int>(BLOCKROWS.size());
    int32_t sum = 0;
    // With BLOCKROWS {2, 2, 3} and FIRST 2, ROWS 5 sums 2, 5 and returns block 3; ROWS 3 jumps
    // from 2 to 5 and gives 0. FIRST must be at least 1.
    for (int b = FIRST; ROWS > 0 && b <= NB; ++b) {
        sum += BLOCKROWS[static_cast<std::size_t>(b - 1)];
        if (sum == ROWS)
            return b;
        if (sum > ROWS)
            break;
    }
    return 0;
}

void WRITESECTIONBLOCKS(TEingabeDaten &E, int32_t S, const TBlockResults &R, int FIRST, int LAST)
{
    const TSectionFields &F = SECTIONS[S - 1];
    const TEMPCALCDATA &A = R[static_cast<std::size_t>(FIRST)];
    const TEMPCALCDATA &Z = R[static_cast<std::size_t>(LAST)];
    E.*F.AIRTON = A.AIRTON;
    E.*F.AIRFON = A.AIRFON;
    // Reading E instead of the block gives adjoining sections the same medium temperature at their
    // boundary.
    E.*F.MEDOFF = S == 1 ? A.MEDOFF : (S == 2 ? E.MEDON1 : E.MEDON2);
    E.*F.MEDON = Z.MEDON;
    E.*F.MEDSPEED = Z.MEDSPEED;
    E.*F.AIRTOFF = Z.AIRTOFF;
    E.*F.AIRFOFF = Z.AIRFOFF;
    E.*F.AIRVOLOFF = Z.AIRVOLOFF;
    double pa = 0.0, pawet = 0.0, pwr = 0.0, kond = 0.0, area = 0.0, k = 0.0;
    for (int b = FIRST; b <= LAST; ++b) {
        const TEMPCALCDATA &B = R[static_cast<std::size_t>(b)];
        pa += B.AIRPA;
        pawet += B.AIRPAWET;
        pwr += B.POWER;
        kond += B.KONDENSAT;
        area += B.FLACHE;
        k += B.KWERT;
    }
    E.*F.AIRPA = pa;
    E.*F.AIRPAFEUCHT = pawet;
    E.*F.PWR = pwr;
    E.*F.KONDENSAT = kond;
    E.*F.FLACHE = area;
    // Unweighted mean, so a block of 2 rows counts as much as one of 4. LAST must not be below
    // FIRST: a 0 from SECTIONLASTBLOCK has to be caught before the call.
    E.*F.KWERT = k / (LAST - FIRST + 1);
}

}  // namespace tw
