// The loop balance of the EN 308 and ErP rating points: supply air 5 degC and
// exhaust air 25 degC, both dry, nominal air volumes, fixed start values, both
// drivers in rating mode. The two points differ only in the air volumes
// handed to the drivers and in their texts; their evaluations live in
// en308.cpp and erp.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/model.h"
#include "system/balance.h"
#include "text/lang_keys.h"

namespace tw {

// The row-block drivers in rating mode (ISNORM True): no feed, no log, no
// one-sided tolerance, exhaust side coupled.
const TBalanceCoils &RatingCoils();

// What differs between the two rating points' balances.
struct TRatingPoint {
    LangKey HEATKEY;       // progress text of the supply coils ("ENHeat", "ErPHeat")
    LangKey COOLKEY;       // progress text of the exhaust coils ("ENCool", "ErPCool")
    LangKey WARNINGKEY;    // cycle-limit warning ("Ungenau308", "UngenauErP")
    double SUPPLYFACTOR;   // the drivers get AIRVOLUME20 / factor (1 for EN 308)
    double EXHAUSTFACTOR;
};

enum class TRatingEnd { Done, Stopped, Frost };

struct TRatingBalance {
    TRatingEnd END = TRatingEnd::Done;
    bool ERRLASTCALC = false;  // no rating: a coil error in the last cycle, or the powers open
    std::string RESULT;        // empty, or the warning of the cycle limit or of the open powers
};

// Loads ZLARR/ALARR from the master lists, sets their AIRVOLUME to the
// nominal volume, and balances the loop; a balance whose powers agree is
// reconciled. Stopped and Frost leave the master lists untouched and hide the
// progress lines; the caller evaluates Done.
TRatingBalance RATINGBALANCE(TModel &M, const TRatingPoint &POINT, const TBalanceCoils &COILS);

// While one exists (the sizing loop's passes of its rating point), a coil
// equal to the one before it on its side, in all but name and place, input
// and list entry alike, takes that coil's results in each balance cycle
// instead of being computed again: the drivers' results depend on nothing
// else. Calculations run one at a time, on the window thread.
class TRatingReuse {
public:
    TRatingReuse();
    ~TRatingReuse();
    TRatingReuse(const TRatingReuse &) = delete;
    TRatingReuse &operator=(const TRatingReuse &) = delete;
    static bool Active();
};

// A rating point without rating: its label (WLABEL), its return temperature
// (RWT) and the heat-recovery class (CLASS, EN 308) emptied, and no result
// left in the master lists (the coils keep their error codes).
void NORATING(TModel &M, std::string &WLABEL, double &RWT, bool CLASS);

// Outlet air temperature of the coil's last row section (NUMSPLITROW 1..3);
// false for any other section count.
bool LASTOUTLET(const TEingabeDaten &E, double &T);

}  // namespace tw
