#include "engine/validation.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/input_ranges.h"

namespace tw {

namespace {

// "Odd": half the count is not whole. NaN counts as odd.
bool Odd(double x) { return x * 0.5 != std::trunc(x * 0.5); }

// Whether NUMCIRC is one of the admissible circuit counts of a coil with
// NUMTUBES tubes per row. Every count from NUMTUBES down to 1 is admissible,
// so this is tested arithmetically instead of building the list.
bool CircuitCountPossible(double NUMCIRC, int32_t NUMTUBES)
{
    return NUMCIRC == std::trunc(NUMCIRC) && NUMCIRC >= 1.0 && NUMCIRC <= static_cast<double>(NUMTUBES);
}

}  // namespace

std::string CHECKINPUTDATAHRS(const TEingabeDaten &F)
{
    int code = 0;
    std::string text;
    auto fail = [&](int c, std::string t) {
        code = c;
        text = std::move(t);
    };

    // First, so that a missing input reports as before: an input that the
    // calculation cannot use, named with its allowed range.
    if (const auto fault = COILRANGEFAULT(F)) {
        const TInputRange &r = fault->Range;
        const std::string unit = *r.Unit ? std::string(" ") + r.Unit : "";
        fail(121, std::isinf(r.Max) ? std::string(fault->What) + " below " + RANGENUMBER(r.Min) + unit
                                    : std::string(fault->What) + " outside " + RANGENUMBER(r.Min) + " to " +
                                          RANGENUMBER(r.Max) + unit);
    }

    if (F.NUMROWS == 0)
        fail(102, "number of rows is missing");
    if (Odd(F.NUMROWS))
        fail(103, "odd number of rows is not allowed");
    if (F.NUMSPLITROW > 3)
        fail(104, "max. number of coilsplit is 3");
    if (F.NUMSPLITROW > 1 && F.ROWNUM1 > 0 && Odd(F.ROWNUM1))
        fail(105, "odd number of split coil rows is not allowed");
    if (F.ROWNUM2 > 0 && Odd(F.ROWNUM2))
        fail(105, "odd number of split coil rows is not allowed");
    if (F.ROWNUM3 > 0 && Odd(F.ROWNUM3))
        fail(105, "odd number of split coil rows is not allowed");
    const int64_t rowSum = int64_t{F.ROWNUM1} + F.ROWNUM2 + F.ROWNUM3;
    if (static_cast<double>(rowSum) != F.NUMROWS)
        fail(106, "number of rows and sum of split coil rows does not match");
    if (F.FLENGTH == 0 && F.MAXBCOIL == 0)
        fail(108, "length of coil is missing");
    if (F.COILGEOMETRY == "0")
        fail(109, "coil tube geometry is missing");
    if (F.FINSPACE == 0)
        fail(110, "fin space is missing");
    if (F.TUBEMAT == "0")
        fail(111, "material of tubes is missing");
    if (F.FINMAT == "0")
        fail(112, "material of fins is missing");
    if (F.AIRVOLUME20 == 0)
        fail(114, "air volume is missing");
    if (F.AIRTON == 0)
        fail(115, "air temperature is missing (or do not use 0)");
    if (F.NUMCIRC > 0 && !CircuitCountPossible(F.NUMCIRC, F.NUMTUBES))
        fail(117, "wrong number of circuits");
    if (F.FINTHIK > 0 && (F.FINTHIK > 0.4 || F.FINTHIK < 0.1))
        fail(119, "fin thickness outside range");
    if (F.TUBTHIK > 0 && (F.TUBTHIK > 1.02 || F.TUBTHIK < 0.29))
        fail(119, "tube wall thickness outside range");
    if (F.NUMTUBES == 0 && F.FHEIGHT == 0)
        fail(120, "missing height of coil");

    if (code == 0)
        return "";
    return "error " + std::to_string(code) + " " + text;
}

}  // namespace tw
