// The loop media the program offers: one row per medium, read by every layer
// (the set-up, the coolant queries, the input checks, the freezing checks, the
// main window's medium list, the data sheets and the price query).
//
// A medium's position in kMedia is its position in the main window's medium
// list (`ComboBox1`), and project files store that position: a new medium is
// appended, and no medium is ever moved or removed (the test
// Media.TheListHoldsTheseMedia pins the positions). Its code is what the coil
// records and project files carry (`MEDIKIND`, `MEDITYPE`); its library id is
// what the coolant library is asked with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

struct TMediumName {
    const char *German;
    const char *Italian;
    const char *English;
};

struct TMedium {
    const char *Code;       // "SE", "SP", "W"
    const char *LibraryId;  // coolant id of the library: "5", "6", "1"
    TMediumName Name;       // in the main window's list and its messages
    TMediumName SheetName;  // on the data sheets
    // Freezing rule. A glycol is used at the concentration the user enters,
    // checked against the library's range for it, and freezes where the
    // library says; otherwise (water) the concentration is 100 %, the freezing
    // point 0 degC and there is no freezing check of the loop.
    bool Glycol;
    // Factor on the medium-side heat-transfer coefficient in the tubes.
    double InnerTransferFactor;
};

inline constexpr auto kMedia = std::to_array<TMedium>({
    {"SE", "5", {"Ethylenglykol", "glicole etilenico", "ethylene glycol"},
     {"Ethylenglykol", "glicole etilenico", "ethylene glycol"}, true, 1.3},
    {"SP", "6", {"Propylenglykol", "glicole propilenico", "propylene glycol"},
     {"Propylenglykol", "glicole propilenico", "propylene glycol"}, true, 1.0},
    {"W", "1", {"Wasser", "acqua", "water"}, {"Wasser", "acqua", "water"}, false, 1.0},
});

// The unit after a glycol's concentration on the data sheets: percent by volume.
inline constexpr TMediumName kConcentrationUnit{"Vol.-%", "% in vol.", "% vol."};

// Water: the first medium without glycol.
constexpr const TMedium &PlainWater()
{
    for (const TMedium &m : kMedia)
        if (!m.Glycol)
            return m;
    return kMedia.back();
}

// The medium at list position POSITION; water for a position the list does not have.
constexpr const TMedium &MediumAt(int32_t POSITION)
{
    return POSITION >= 0 && POSITION < static_cast<int32_t>(kMedia.size()) ? kMedia[static_cast<std::size_t>(POSITION)]
                                                                         : PlainWater();
}

// The list holds a medium without glycol (water) at POSITION.
constexpr bool WaterAt(int32_t POSITION)
{
    return POSITION >= 0 && POSITION < static_cast<int32_t>(kMedia.size()) &&
           !kMedia[static_cast<std::size_t>(POSITION)].Glycol;
}

// The glycol at list position POSITION; a position that holds no glycol asks
// the list's last glycol (the main window's freezing hint and concentration
// range never ask for water).
constexpr const TMedium &GlycolAt(int32_t POSITION)
{
    if (POSITION >= 0 && POSITION < static_cast<int32_t>(kMedia.size()) && kMedia[static_cast<std::size_t>(POSITION)].Glycol)
        return kMedia[static_cast<std::size_t>(POSITION)];
    const TMedium *last = &kMedia.front();
    for (const TMedium &m : kMedia)
        if (m.Glycol)
            last = &m;
    return *last;
}

// The medium of a code as the records carry it, exact case; none for a code
// that names no offered medium.
constexpr const TMedium *MediumOfCode(std::string_view CODE)
{
    for (const TMedium &m : kMedia)
        if (CODE == m.Code)
            return &m;
    return nullptr;
}

// The list position of a medium.
constexpr int32_t MediumPosition(const TMedium &M) { return static_cast<int32_t>(&M - kMedia.data()); }

// The name in language LANGUAGE (1 German, 2 Italian, 3 English; German for any other).
constexpr const char *MediumNameIn(const TMediumName &NAME, int LANGUAGE)
{
    return LANGUAGE == 2 ? NAME.Italian : LANGUAGE == 3 ? NAME.English : NAME.German;
}

}  // namespace tw
