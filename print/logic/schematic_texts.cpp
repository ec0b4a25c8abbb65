/*
 * Turns the results of a coil into the texts printed beside it, numbers with their units and the
 * caller's decimal separator. SchematicCoilValues asks SchematicSections which sections exist,
 * picks the outlet values by the last one and formats them through the small text helpers.
 * SchematicOutletHighlight then compares plain numbers, not the rounded texts.
 */
#include "print/logic/schematic_texts.h"

#include "drawing/schematic_results.h"
#include "engine/numtext.h"

namespace tw {

// The first section depends on results, the other two on a name that is not blank after trimming.
TSchematicSections SchematicSections(const TEingabeDaten &MASTER)
{
    TSchematicSections s;
    s.First = SchematicHasResults(MASTER);
    s.Second = !TRIMTEXT(MASTER.TAUSCHER2).empty();
    s.Third = !TRIMTEXT(MASTER.TAUSCHER3).empty();
    return s;
}

std::string SchematicStateText(double T, double PHI, const std::string &DEZITRENN)
{
    return FLOATTOPRNSTR(T, 1, DEZITRENN) + " °C / " + FLOATTOPRNSTR(PHI, 0, DEZITRENN) + " %";
}

std::string SchematicAirText(const std::string &PREFIX, double T, double PHI, const std::string &DEZITRENN)
{
    return PREFIX + " " + SchematicStateText(T, PHI, DEZITRENN);
}

std::string SchematicTempText(double T, const std::string &DEZITRENN)
{
    return FLOATTOPRNSTR(T, 1, DEZITRENN) + " °C";
}

std::string SchematicFlowText(double QM3H, const std::string &DEZITRENN)
{
    // Converts m³/h to litres, so 1.25 prints as 1250.0 l/h.
    return FLOATTOPRNSTR(QM3H * 1000.0, 1, DEZITRENN) + " l/h";
}

std::string SchematicVolumeText(double V, const std::string &DEZITRENN)
{
    return FLOATTOPRNSTR(V, 0, DEZITRENN) + " m³/h";
}

std::string SchematicFeedTempText(double T, const std::string &DEZITRENN)
{
    return ONEDECIMALTEXT(T, DEZITRENN) + "°C";
}

// MASTER decides which sections exist, R supplies the values. Without a section the result stays
// as constructed.
TSchematicCoilValues SchematicCoilValues(const TEingabeDaten &MASTER, const TEingabeDaten &R,
                                         const std::string &LUFTAUS, const std::string &DEZITRENN)
{
    TSchematicCoilValues v;
    const TSchematicSections present = SchematicSections(MASTER);
    double airOut = 0.0, humOut = 0.0, medIn = 0.0;
    switch (present.Last()) {
    case 1: airOut = R.AIRTOFF1; humOut = R.AIRFOFF1; medIn = R.MEDON1; break;
    case 2: airOut = R.AIRTOFF2; humOut = R.AIRFOFF2; medIn = R.MEDON2; break;
    case 3: airOut = R.AIRTOFF3; humOut = R.AIRFOFF3; medIn = R.MEDON3; break;
    default: return v;
    }
    v.TOUTTX = SchematicAirText(LUFTAUS, airOut, humOut, DEZITRENN);
    v.WATERIN = SchematicTempText(medIn, DEZITRENN);
    v.TCOILOUT = airOut;
    // Medium enters at the last section but leaves at the first, hence MEDOFF1 whichever section
    // is last.
    if (present.First)
        v.WATEROUT = SchematicTempText(R.MEDOFF1, DEZITRENN);
    return v;
}

bool SchematicOutletHighlight(const TEingabeDaten &R, const std::optional<double> &TCOILOUT)
{
    // With STRGTTEMP 20.0, a coil outlet of 20.5 highlights and 20.2 does not; an empty TCOILOUT
    // or any nonzero SADDPWR gives false.
    return TCOILOUT && R.SADDPWR == 0.0 && R.STRGTTEMP + 0.3 <= *TCOILOUT;
}

}  // namespace tw
