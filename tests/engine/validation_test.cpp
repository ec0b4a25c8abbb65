/*
 * Checks a coil record before a calculation and names what is wrong with it. CHECKINPUTDATAHRS
 * returns a single text, empty when the coil passes, and COILRANGEFAULT names the field that lies
 * outside its range. The tests start from one valid coil and spoil it a little for each case, so
 * the reported text can be traced to that change. Priority matters when several things are wrong:
 * a later missing-input check replaces an earlier one, and a missing input wins over a range
 * fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input_ranges.h"
#include "engine/validation.h"

namespace tw {
namespace {

// A coil that passes every check.
TEingabeDaten ValidCoil()
{
    // The row total and ROWNUM1 have to agree, and changing one alone triggers error 106. Fields
    // not set here, such as circuits and thicknesses, keep their defaults, which have to pass as
    // well. With 20 tubes the coil height can also be derived, so a test for a missing height must
    // clear both fields.
    TEingabeDaten e;
    e.NUMROWS = 4;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 4;
    e.FLENGTH = 1200;
    e.COILGEOMETRY = "3012";
    e.FINSPACE = 2.5;
    e.TUBEMAT = "CU";
    e.FINMAT = "AL";
    e.AIRVOLUME20 = 10000;
    e.AIRTON = -10;
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    return e;
}

TEST(Validation, ValidCoilAndTheEmptyRecord)
{
    EXPECT_EQ(CHECKINPUTDATAHRS(ValidCoil()), "");
    // Several checks fail; the last one in order wins.
    EXPECT_EQ(CHECKINPUTDATAHRS(TEingabeDaten{}), "error 120 missing height of coil");
}

TEST(Validation, EachCheckReportsItsCode)
{
    // Comparisons with NaN are false, so a check written as "less than" or "greater than" lets it
    // through, while one that asks for equality does not. The cases fix which behaviour each field
    // has: NaN rows fail the sum check, NaN air temperature is out of range, but NaN fin thickness
    // and circuits pass.
    const double nan = std::nan("");
    struct Case {
        const char *what;
        // Takes the record by reference and edits it in place. A case may change more than one
        // field, since a single change can trip a later check that would replace the expected
        // text: with no rows, ROWNUM1 is cleared too, or the sum error 106 would hide 102.
        std::function<void(TEingabeDaten &)> change;
        // The whole text is compared, so rewording a message breaks its case. Degree and cube
        // signs are written as UTF-8 bytes. The literal is closed before the C of the degree unit
        // because C is a hex digit and would be read into the escape.
        const char *expected;
    };
    // Limits are tested on both sides, and the limit itself is valid: 20 circuits pass with 20
    // tubes and 21 do not, a fin of 0.4 passes and 0.41 does not. Some checks depend on other
    // fields: a finned length of 0 is accepted when a maximum length is given, and drying humidity
    // is only looked at when drying is switched on.
    const Case cases[] = {
        {"rows missing", [](auto &e) { e.NUMROWS = 0; e.ROWNUM1 = 0; }, "error 102 number of rows is missing"},
        {"row sum", [](auto &e) { e.ROWNUM1 = 2; },
         "error 106 number of rows and sum of split coil rows does not match"},
        {"odd rows, one section", [](auto &e) { e.NUMROWS = 3; e.ROWNUM1 = 3; },
         "error 103 odd number of rows is not allowed"},
        {"odd rows, split", [](auto &e) { e.NUMROWS = 3; e.ROWNUM1 = 3; e.NUMSPLITROW = 2; },
         "error 105 odd number of split coil rows is not allowed"},
        {"odd section 2 without split", [](auto &e) { e.NUMROWS = 6; e.ROWNUM1 = 3; e.ROWNUM2 = 3; },
         "error 105 odd number of split coil rows is not allowed"},
        {"odd section 3", [](auto &e) { e.NUMROWS = 8; e.ROWNUM1 = 2; e.ROWNUM2 = 3; e.ROWNUM3 = 3; },
         "error 105 odd number of split coil rows is not allowed"},
        {"four sections", [](auto &e) { e.NUMSPLITROW = 4; }, "error 104 max. number of coilsplit is 3"},
        {"half rows", [](auto &e) { e.NUMROWS = 2.5; }, "error 106 number of rows and sum of split coil rows does not match"},
        {"NaN rows", [nan](auto &e) { e.NUMROWS = nan; },
         "error 106 number of rows and sum of split coil rows does not match"},
        {"length", [](auto &e) { e.FLENGTH = 0; }, "error 108 length of coil is missing"},
        {"length from maximum", [](auto &e) { e.FLENGTH = 0; e.MAXBCOIL = 1500; }, ""},
        {"geometry 0", [](auto &e) { e.COILGEOMETRY = "0"; }, "error 109 coil tube geometry is missing"},
        {"geometry empty", [](auto &e) { e.COILGEOMETRY = ""; }, ""},
        {"fin space", [](auto &e) { e.FINSPACE = 0; }, "error 110 fin space is missing"},
        {"tube material", [](auto &e) { e.TUBEMAT = "0"; }, "error 111 material of tubes is missing"},
        {"fin material", [](auto &e) { e.FINMAT = "0"; }, "error 112 material of fins is missing"},
        {"air volume", [](auto &e) { e.AIRVOLUME20 = 0; }, "error 114 air volume is missing"},
        {"air at 0", [](auto &e) { e.AIRTON = 0; }, "error 115 air temperature is missing (or do not use 0)"},
        {"air just below 0", [](auto &e) { e.AIRTON = -0.1; }, ""},
        {"circuits = tubes", [](auto &e) { e.NUMCIRC = 20; }, ""},
        {"circuits 1", [](auto &e) { e.NUMCIRC = 1; }, ""},
        {"circuits > tubes", [](auto &e) { e.NUMCIRC = 21; }, "error 117 wrong number of circuits"},
        {"circuits not whole", [](auto &e) { e.NUMCIRC = 2.5; }, "error 117 wrong number of circuits"},
        {"circuits without tubes", [](auto &e) { e.NUMCIRC = 3; e.NUMTUBES = 0; },
         "error 117 wrong number of circuits"},
        {"circuits from a file", [](auto &e) { e.NUMCIRC = 2e9; }, "error 117 wrong number of circuits"},
        {"fin 0.4", [](auto &e) { e.FINTHIK = 0.4; }, ""},
        {"fin 0.1", [](auto &e) { e.FINTHIK = 0.1; }, ""},
        {"fin 0.41", [](auto &e) { e.FINTHIK = 0.41; }, "error 119 fin thickness outside range"},
        {"fin 0.09", [](auto &e) { e.FINTHIK = 0.09; }, "error 119 fin thickness outside range"},
        {"fin and tube", [](auto &e) { e.FINTHIK = 0.41; e.TUBTHIK = 0.28; },
         "error 119 tube wall thickness outside range"},
        {"tube 0.29 / 1.02", [](auto &e) { e.TUBTHIK = 1.02; }, ""},
        {"tube 1.03", [](auto &e) { e.TUBTHIK = 1.03; }, "error 119 tube wall thickness outside range"},
        {"height from tubes", [](auto &e) { e.FHEIGHT = 0; }, ""},
        {"no height", [](auto &e) { e.FHEIGHT = 0; e.NUMTUBES = 0; }, "error 120 missing height of coil"},
        {"NaN passes elsewhere", [nan](auto &e) { e.FINTHIK = nan; e.NUMCIRC = nan; }, ""},
        // Inputs outside their ranges are refused by name; a missing input
        // still reports as missing.
        {"negative air volume", [](auto &e) { e.AIRVOLUME20 = -5000; },
         "error 121 air volume outside 1 to 1000000 m\xC2\xB3/h"},
        {"huge finned length", [](auto &e) { e.FLENGTH = 1e11; }, "error 121 finned length outside 100 to 12000 mm"},
        {"longest finned length", [](auto &e) { e.FLENGTH = 12000; }, ""},
        {"huge maximum length", [](auto &e) { e.MAXBCOIL = 1e9; },
         "error 121 maximum finned length outside 100 to 12000 mm"},
        {"tiny height", [](auto &e) { e.FHEIGHT = 5; }, "error 121 finned height outside 100 to 6000 mm"},
        {"humidity 150", [](auto &e) { e.AIRFON = 150; }, "error 121 winter air humidity outside 0 to 100 %"},
        {"humidity 100", [](auto &e) { e.AIRFON = 100; }, ""},
        {"summer 99 degC", [](auto &e) { e.SAIRTON = 99; e.SAIRFON = 40; },
         "error 121 summer air temperature outside -60 to 80 \xC2\xB0" "C"},
        {"summer -20 %", [](auto &e) { e.SAIRTON = 32; e.SAIRFON = -20; },
         "error 121 summer air humidity outside 0 to 100 %"},
        {"winter NaN", [nan](auto &e) { e.AIRTON = nan; }, "error 121 winter air temperature outside -60 to 80 \xC2\xB0" "C"},
        {"winter -60", [](auto &e) { e.AIRTON = -60; }, ""},
        {"drying humidity in use", [](auto &e) { e.DRYCOOLPOS = 1; e.DRYCOOLHUMID = 120; e.DRYCOOLTEMP = 15; },
         "error 121 drying air humidity outside 0 to 100 %"},
        {"drying humidity unused", [](auto &e) { e.DRYCOOLHUMID = 120; }, ""},
        {"missing volume wins", [](auto &e) { e.AIRVOLUME20 = 0; e.AIRFON = 150; }, "error 114 air volume is missing"},
        // Circuits, medium flow and pressure-drop limit: 0 is automatic,
        // a negative value is refused by name instead of blocking the set-up.
        {"negative circuits", [](auto &e) { e.NUMCIRC = -3; }, "error 121 circuits below 0"},
        {"negative medium flow", [](auto &e) { e.QMEDIUM = -0.1; }, "error 121 medium flow below 0 l/h"},
        {"automatic medium flow", [](auto &e) { e.QMEDIUM = 0; }, ""},
        {"negative pressure drop", [](auto &e) { e.DPMAXMEDVOR = -5; }, "error 121 pressure drop limit below 0 kPa"},
        {"automatic pressure drop", [](auto &e) { e.DPMAXMEDVOR = 0; }, ""},
    };
    for (const Case &c : cases) {
        // Each case gets a new valid coil, so changes do not add up.
        TEingabeDaten e = ValidCoil();
        c.change(e);
        EXPECT_EQ(CHECKINPUTDATAHRS(e), c.expected) << c.what;
    }
}

// What the missing-input checks refuse also lies outside its range, so that
// the coil dialog, which asks only for ranges, refuses it before a run.
TEST(Validation, MissingInputsLieOutsideTheirRanges)
{
    struct Case {
        const char *what;
        std::function<void(TEingabeDaten &)> change;
        const char *field;  // empty: no fault
    };
    // The range check has to know the same substitutes as the missing-input checks: a maximum
    // length stands in for the finned length, and tubes for the height. An air temperature of 0
    // lies inside -60 to 80, so no range can refuse it and only error 115 does.
    const Case cases[] = {
        {"air volume 0", [](auto &e) { e.AIRVOLUME20 = 0; }, "AIRVOLUME20"},
        {"no length", [](auto &e) { e.FLENGTH = 0; }, "FLENGTH"},
        {"length from the maximum", [](auto &e) { e.FLENGTH = 0; e.MAXBCOIL = 1500; }, ""},
        {"no height, no tubes", [](auto &e) { e.FHEIGHT = 0; e.NUMTUBES = 0; }, "FHEIGHT"},
        {"height from the tubes", [](auto &e) { e.FHEIGHT = 0; }, ""},
        {"winter air left to its own check", [](auto &e) { e.AIRTON = 0; }, ""},
    };
    for (const Case &c : cases) {
        TEingabeDaten e = ValidCoil();
        c.change(e);
        const auto fault = COILRANGEFAULT(e);
        // Without a fault there is nothing to dereference, so an empty name stands for it and
        // matches the empty field in the table.
        EXPECT_EQ(fault ? std::string(fault->Field) : std::string(), c.field) << c.what;
    }
}

TEST(Validation, RowSumDoesNotOverflow)
{
    TEingabeDaten e = ValidCoil();
    // The sum is 6000000000, beyond the 2147483647 a 32-bit integer can hold. Added up in 32 bits
    // it could not match NUMROWS, and error 106 would appear. The sections therefore have to be
    // widened before they are added.
    e.ROWNUM1 = e.ROWNUM2 = e.ROWNUM3 = 2000000000;
    e.NUMROWS = 6000000000.0;
    e.NUMSPLITROW = 3;
    EXPECT_EQ(CHECKINPUTDATAHRS(e), "");
}

}  // namespace
}  // namespace tw
