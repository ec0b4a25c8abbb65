// The per-row-section fields of a coil record, as member pointers, so the
// drivers can address section s (1..3) of a record in one place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/heater_driver.h"
#include "engine/records.h"

namespace tw {

struct TSectionFields {
    double TEingabeDaten::*AIRTON, TEingabeDaten::*AIRFON, TEingabeDaten::*MEDON,
        TEingabeDaten::*MEDOFF, TEingabeDaten::*MEDSPEED, TEingabeDaten::*AIRTOFF,
        TEingabeDaten::*AIRFOFF, TEingabeDaten::*AIRVOLOFF, TEingabeDaten::*AIRPA,
        TEingabeDaten::*AIRPAFEUCHT, TEingabeDaten::*PWR, TEingabeDaten::*FLACHE,
        TEingabeDaten::*KWERT, TEingabeDaten::*KONDENSAT;
};

// SECTIONS[s - 1] holds the fields of row section s.
inline const TSectionFields SECTIONS[3] = {
    {&TEingabeDaten::AIRTON1, &TEingabeDaten::AIRFON1, &TEingabeDaten::MEDON1,
     &TEingabeDaten::MEDOFF1, &TEingabeDaten::MEDSPEED1, &TEingabeDaten::AIRTOFF1,
     &TEingabeDaten::AIRFOFF1, &TEingabeDaten::AIRVOLOFF1, &TEingabeDaten::AIRPA1,
     &TEingabeDaten::AIRPAFEUCHT1, &TEingabeDaten::PWR1, &TEingabeDaten::FLACHE1,
     &TEingabeDaten::KWERT1, &TEingabeDaten::KONDENSAT1},
    {&TEingabeDaten::AIRTON2, &TEingabeDaten::AIRFON2, &TEingabeDaten::MEDON2,
     &TEingabeDaten::MEDOFF2, &TEingabeDaten::MEDSPEED2, &TEingabeDaten::AIRTOFF2,
     &TEingabeDaten::AIRFOFF2, &TEingabeDaten::AIRVOLOFF2, &TEingabeDaten::AIRPA2,
     &TEingabeDaten::AIRPAFEUCHT2, &TEingabeDaten::PWR2, &TEingabeDaten::FLACHE2,
     &TEingabeDaten::KWERT2, &TEingabeDaten::KONDENSAT2},
    {&TEingabeDaten::AIRTON3, &TEingabeDaten::AIRFON3, &TEingabeDaten::MEDON3,
     &TEingabeDaten::MEDOFF3, &TEingabeDaten::MEDSPEED3, &TEingabeDaten::AIRTOFF3,
     &TEingabeDaten::AIRFOFF3, &TEingabeDaten::AIRVOLOFF3, &TEingabeDaten::AIRPA3,
     &TEingabeDaten::AIRPAFEUCHT3, &TEingabeDaten::PWR3, &TEingabeDaten::FLACHE3,
     &TEingabeDaten::KWERT3, &TEingabeDaten::KONDENSAT3},
};

// Block results of one driver call, indexed 1..blocks (element 0 unused);
// sized to the coil's blocks, since a full table of MAXSUBCOILS cost more to
// clear than a block solve.
using TBlockResults = std::vector<TEMPCALCDATA>;

// A block's values as the row-block drivers keep them: the air inlet and
// medium inlet of its working record W, the rest from its solve BLK.
TEMPCALCDATA BLOCKVALUES(const TEingabeDaten &W, const TCoilData &BLK);

// The whole coil's record of an accepted row-block march: outlet air, the
// blocks' power, the medium inlet and outlet and flow; the per-block values
// (condensate, pressure drops, k-value, area, speeds) cleared, F_SHR 1.
void ACCEPTCOIL(TCoilData &RESULT, double AIRTOFF, double AIRFOFF, double TOTPWR, double MEDEIN,
                double MEDAUS, double QMEDIUM);

// Last block (1-based) of a row section of ROWS rows that starts at block
// FIRST: the first block at which the rows counted from FIRST reach exactly
// ROWS; 0 when none does (no rows, or rows off the block boundaries).
int SECTIONLASTBLOCK(const std::vector<int32_t> &BLOCKROWS, int FIRST, int32_t ROWS);

// Row section S (1..3) of E from its blocks FIRST..LAST: inlet air of the
// first block; outlet air, medium inlet and speed of the last; medium outlet
// of the first block for section 1, else the inlet just written for the
// section before (the medium leaves section S into section S - 1); sums of
// pressure drops, powers, condensate and areas, and the mean k-value.
void WRITESECTIONBLOCKS(TEingabeDaten &E, int32_t S, const TBlockResults &R, int FIRST, int LAST);

}  // namespace tw
