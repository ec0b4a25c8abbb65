// Construction steps of the automatic sizing: two rows more or fewer, one fin
// spacing step, and the depth rule that VDI 6022 sets for a block of rows.
//
// Every step takes a coil record and returns a changed copy; a record that
// cannot change comes back equal to its input, so the caller sees "no change"
// by comparing the two (TEingabeDaten has operator==).
#pragma once

#include <cstdint>
#include <string>

#include "engine/model.h"
#include "engine/records.h"

namespace tw {

// Depth of a block of rows in the air direction and whether it meets the
// depth limit of its fin spacing.
struct TCOILDEPTH {
    double DEPTH = 0.0;  // mm
    bool VDIOK = false;

    bool operator==(const TCOILDEPTH &) const = default;
};

// Two rows more, given to the section with the fewest rows (ties go to the
// lower section). Unchanged when the coil would pass MAXROWS.
TEingabeDaten ADDMOREROWS(const TEingabeDaten &EINGABE);

// Two rows fewer, taken from the section with the most rows. Unchanged when
// NUMROWS is 2 or less or no section has more than 2 rows.
TEingabeDaten LESSROWS(const TEingabeDaten &EINGABE);

// One step along the fin spacing table LAMAB for the whole coil and each of
// its sections: DIRECTION "UP" (any letter case) widens, anything else
// narrows. NUMZL / NUMAL name the coil's place in the supply / exhaust list
// (the other one 0); the first spacing seen is recorded in INITIALLAMABZL /
// INITIALLAMABAL and a narrowing step never goes below it.
TEingabeDaten MODFINSPACE(TModel &M, const TEingabeDaten &EINGABE, int32_t NUMZL, int32_t NUMAL,
                          const std::string &DIRECTION);

// Depth of RR rows of geometry GEO and the limit for fin spacing PA (mm):
// PA x 225 for inline tubes, PA x 150 for staggered ones, in single precision.
TCOILDEPTH CHECKCOILDEPTHREAL(const std::string &GEO, int32_t RR, double PA);

// Splits the coil into up to three row sections that each meet the depth
// limit. Sets NEXTACTION to "MODROWS" (only over "EXIT") when rows had to move
// into a third section, and to "NOVDI" when no split within three sections
// works; the input record then comes back unchanged.
TEingabeDaten CHECKVDI(TModel &M, const TEingabeDaten &EINGABE);

}  // namespace tw
