// Where a text of a loop schematic goes when its own place is taken: the one
// rule for the window's schematic and the printed one. A text covers no
// pipe, header or coil (the walls) and no text placed before it, keeps a
// letter's room beside each, and stays inside the drawing. From a place that is taken it moves in the directions
// it is given to the nearest free place: past other texts, but not across a
// wall, so that it stays on its own side of the pipes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// The room a text keeps beside another text and beside a pipe: the width of
// this letter in the drawing's font.
inline constexpr const char *kTextGapLetter = "n";

// A text cell or an obstacle in pixels; R and B lie just outside it.
struct TTextBox {
    int32_t L = 0, T = 0, R = 0, B = 0;
    bool Meets(const TTextBox &o) const { return L < o.R && o.L < R && T < o.B && o.T < B; }
    TTextBox Moved(int32_t dx, int32_t dy) const { return {L + dx, T + dy, R + dx, B + dy}; }
    bool operator==(const TTextBox &) const = default;
};

// The pixels a line from (X1, Y1) to (X2, Y2) covers with a pen WIDTH wide,
// its square or round ends included.
TTextBox LineBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t WIDTH);

enum class TTextShift : uint8_t { Left, Right, Up, Down };

// What the texts of one drawing keep clear of.
struct TTextField {
    TTextBox Area;                 // where texts stay
    std::vector<TTextBox> Walls;   // pipes, headers, coils, the loop circles
    std::vector<TTextBox> Texts;   // the texts placed so far
    int32_t Gap = 0;               // the room a text leaves to another text or a wall beside it
};

struct TTextOffset {
    int32_t DX = 0, DY = 0;
    bool operator==(const TTextOffset &) const = default;
};

// How far the lines GROUP of one text block move: not at all when they lie
// in the area clear of every wall and text; otherwise to the nearest free
// place in the first direction of SHIFTS that has one within REACH pixels
// and before a wall the group did not stand on. Nothing when no direction
// has a free place.
std::optional<TTextOffset> ClearPlace(const TTextField &FIELD, std::span<const TTextBox> GROUP,
                                      std::span<const TTextShift> SHIFTS, int32_t REACH);

// How a block of text lines gives way. Fixed texts (page head, foot) stay
// and count first. Then the texts at the pipes (medium values, feed
// temperatures, the total flow) are placed, each moving along its pipe;
// then the texts of the coils themselves (name, air volume, inlet and
// outlet air), which give way outwards, away from the pipes and headers.
enum class TTextRank : uint8_t { Fixed, Pipe, Coil };
struct TTextYield {
    TTextRank Rank = TTextRank::Fixed;
    std::vector<TTextShift> Shifts;
};

// The texts of a loop schematic, by how they give way.
enum class TSchematicText : uint8_t {
    Fixed,             // page head, efficiency block, foot
    SupplyCoil,        // name, air volume and inlet air over a supply coil
    ExhaustCoil,       // the same over an exhaust coil
    SupplyOutlet,      // outlet air under a supply coil
    ExhaustOutlet,     // outlet air under an exhaust coil
    SupplyPart,        // the name of a part of a coil divided at its drying cooler, left of it
    SupplyMedium,      // medium inlet temperature and flow beside a supply coil's inlet pipe
    ExhaustMedium,     // the same at an exhaust coil
    SupplyMediumOut,   // medium outlet temperature over a supply coil's return pipe
    ExhaustMediumOut,  // medium outlet temperature over an exhaust coil's outlet pipe
    FeedOn,            // feed supply temperature over the feed symbol
    FeedOff,           // feed return temperature under it
    Total,             // the supply total between the circles
};
TTextYield SchematicTextYield(TSchematicText TEXT);

// The text blocks of one drawing, in drawing order.
class TTextBlocks {
public:
    // Starts a block: the lines added next give way together by YIELD.
    void Begin(const TTextYield &YIELD) { blocks_.push_back({YIELD, {}}); }
    // A line of the current block.
    void Add(const TTextBox &LINE) { blocks_.back().Lines.push_back(LINE); }
    int Count() const { return static_cast<int>(blocks_.size()); }

    // The offset of each block, by rank and within a rank in drawing order:
    // each block placed as ClearPlace finds, clear of the walls of FIELD and
    // of the blocks placed before it; a block without a free place stays.
    std::vector<TTextOffset> Resolve(TTextField FIELD, int32_t REACH) const;

private:
    struct TBlock {
        TTextYield Yield;
        std::vector<TTextBox> Lines;
    };
    std::vector<TBlock> blocks_;
};

}  // namespace tw
