// The colours and line styles of the loop schematic, one rule for the window's
// schematic and the printed one: which case is shown, which part is drawn.
#pragma once

#include <cstdint>

#include "drawing/brushstyle.h"
#include "drawing/colour.h"

namespace tw {

// The operating cases a loop schematic shows. The numbers are the window's
// case selector (DRWMODE 1 to 6) and the printed page's case number (DWMODE);
// the names are the printed case codes, EFG the freezing-limit case.
enum class TSchematicMode : int32_t {
    W = 1,    // winter
    WEP = 2,  // winter with heat feed
    S = 3,    // summer
    SEP = 4,  // summer with cold feed
    EFG = 5,  // winter at the freezing limit of the exhaust coils (window only)
    DRY = 6,  // summer with a separately fed drying section
};
inline constexpr TSchematicMode kSchematicModes[] = {TSchematicMode::W,   TSchematicMode::WEP, TSchematicMode::S,
                                                     TSchematicMode::SEP, TSchematicMode::EFG, TSchematicMode::DRY};

// The window's DRWMODE as a case; a value outside 1 to 6 shows as winter.
constexpr TSchematicMode SchematicModeOf(int32_t DRWMODE)
{
    return DRWMODE >= 1 && DRWMODE <= 6 ? static_cast<TSchematicMode>(DRWMODE) : TSchematicMode::W;
}

// Summer cases draw the loop the other way round: the upper circle and its
// pipes blue, the lower ones red.
constexpr bool SchematicSummerColours(TSchematicMode c)
{
    return c == TSchematicMode::S || c == TSchematicMode::SEP || c == TSchematicMode::DRY;
}

// Pen widths by kind; each renderer has its own pixels for them (the window
// 1, 2 and 3, the printed page 1, 2 and 10).
enum class TLineWeight { Thin, Pump, Pipe };

// What is drawn.
enum class TSchematicPart {
    UpperCircle,      // fill of the upper loop circle (the one with the pump)
    LowerCircle,      // fill of the lower loop circle
    UpperPipe,        // the pipes into the upper circle (supply inlet, exhaust outlet)
                      // and the medium temperatures written at them
    LowerPipe,        // the pipes into the lower circle (supply return, exhaust inlet)
                      // and their medium temperatures
    SupplyLink,       // series connection between the row sections of a supply coil
    ExhaustLink,      // the same on an exhaust coil
    FeedSymbol,       // the diamond of a heat or cold feed on a supply inlet pipe
    FeedStub,         // its two feed stubs, red in every case
    Pump,             // the pump chevron
    FinGround,        // the white ground under a supply fin hatch
    SupplyFins,       // fin hatch of a supply row section
    DryingFins,       // fin hatch of the drying section
    ExhaustFins,      // fin hatch of an exhaust front section
    ExhaustRearFins,  // visible fin strips of the exhaust sections behind it
    Frame,            // frame of a row section
    DryingFrame,      // frame of the drying section
    Header,           // header bar and lower stub of a row section
    DryingHeader,     // the same on the drying section
    HeaderOutline,    // upper stub and the outline of the header
    DryingHeaderOutline,
    OutletHighlight,  // ground of a supply outlet-air text whose cold feed missed its target
    WindowSupplyReturnText,  // the window writes a supply coil's medium outlet temperature
                             // blue in every case; the printed page in the return pipe's colour
};

struct TSchematicStyle {
    TColor Pen = kBlack;  // also the colour of a text
    TLineWeight Weight = TLineWeight::Thin;
    TColor Fill = kWhite;
    TBrushStyle Brush = TBrushStyle::Clear;
    friend constexpr bool operator==(const TSchematicStyle &, const TSchematicStyle &) = default;
};

constexpr TSchematicStyle SchematicStyle(TSchematicMode c, TSchematicPart p)
{
    using enum TSchematicPart;
    constexpr TLineWeight thin = TLineWeight::Thin, pipe = TLineWeight::Pipe;
    constexpr TBrushStyle solid = TBrushStyle::Solid, hatch = TBrushStyle::VerticalHatch;
    const TColor upper = SchematicSummerColours(c) ? kBlue : kRed;
    const TColor lower = SchematicSummerColours(c) ? kRed : kBlue;
    switch (p) {
    case UpperCircle: return {kBlack, thin, upper, solid};
    case LowerCircle: return {kBlack, thin, lower, solid};
    case UpperPipe: return {upper, pipe};
    case LowerPipe: return {lower, pipe};
    case SupplyLink: return {upper, pipe};
    case ExhaustLink: return {lower, pipe};
    case FeedSymbol: return {kBlack, thin, upper, solid};
    case FeedStub: return {kRed, pipe};
    case Pump: return {kBlack, TLineWeight::Pump};
    case FinGround: return {kBlack, thin, kWhite, solid};
    case SupplyFins: return {kBlack, thin, kRed, hatch};
    case DryingFins: return {kBlack, thin, kBlue, hatch};
    case ExhaustFins: return {kBlack, thin, kBlue, hatch};
    case ExhaustRearFins: return {kWhite, thin, kBlue, hatch};
    case Frame: return {kBlack, thin, kGray, solid};
    case DryingFrame: return {kGray, thin, kSilver, solid};
    case Header: return {kOlive, thin, kOlive, solid};
    case DryingHeader: return {kSilver, thin, kSilver, solid};
    case HeaderOutline: return {kBlack, thin, kOlive, solid};
    case DryingHeaderOutline: return {kGray, thin, kSilver, solid};
    case OutletHighlight: return {kYellow, thin, kYellow, solid};
    case WindowSupplyReturnText: return {kBlue};
    }
    return {};
}

}  // namespace tw
