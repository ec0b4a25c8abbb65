/*
 * Finds free places for blocks of text by computing the distances at which a block just clears an
 * obstacle and testing those, rather than stepping pixel by pixel. Resolve takes the blocks rank
 * by rank and asks ClearPlace for an offset; ClearPlace tries the block's own place, then one
 * direction after another through FreeDistance. Each placed block joins the field's texts, so the
 * order of placing decides which block gives way.
 */
#include "drawing/text_clearance.h"

#include <algorithm>

namespace tw {

namespace {

// The distances T (T > 0 moves in direction D) at which box G meets box O:
// FROM < T < TO; nothing when O does not lie across its way.
struct TMeet {
    int32_t From, To;
};
// For a box from 0 to 10 moving right towards one from 15 to 25, the result is 5 and 25: at either
// distance the edges only touch. A negative From with a positive To means the boxes overlap at the
// start; a To of zero or less means the obstacle is already behind.
std::optional<TMeet> Meeting(const TTextBox &g, const TTextBox &o, TTextShift d)
{
    const bool horizontal = d == TTextShift::Left || d == TTextShift::Right;
    if (horizontal ? !(g.T < o.B && o.T < g.B) : !(g.L < o.R && o.L < g.R))
        return std::nullopt;
    switch (d) {
    case TTextShift::Right: return TMeet{o.L - g.R, o.R - g.L};
    case TTextShift::Left: return TMeet{g.L - o.R, g.R - o.L};
    case TTextShift::Down: return TMeet{o.T - g.B, o.B - g.T};
    case TTextShift::Up: return TMeet{g.T - o.B, g.B - o.T};
    }
    return std::nullopt;
}

TTextOffset OffsetOf(TTextShift d, int32_t t)
{
    switch (d) {
    case TTextShift::Right: return {t, 0};
    case TTextShift::Left: return {-t, 0};
    case TTextShift::Down: return {0, t};
    case TTextShift::Up: return {0, -t};
    }
    return {};
}

bool Inside(const TTextBox &a, const TTextBox &b) { return b.L >= a.L && b.T >= a.T && b.R <= a.R && b.B <= a.B; }

// A line of a text with the room it leaves to the texts and walls beside it.
TTextBox Spaced(const TTextBox &g, int32_t gap) { return {g.L - gap, g.T, g.R + gap, g.B}; }

// The whole group must be free at the same offset. The gap widens a line only sideways and only
// against walls and texts, so a line may touch the edge of the area. Lines of the group are not
// tested against each other.
bool FreeAt(const TTextField &f, std::span<const TTextBox> group, TTextOffset at)
{
    for (const TTextBox &g : group) {
        const TTextBox m = g.Moved(at.DX, at.DY);
        if (!Inside(f.Area, m))
            return false;
        for (const TTextBox &o : f.Walls)
            if (Spaced(m, f.Gap).Meets(o))
                return false;
        for (const TTextBox &o : f.Texts)
            if (Spaced(m, f.Gap).Meets(o))
                return false;
    }
    return true;
}

// The nearest free distance in direction D, up to REACH: where the group
// has left a text or a wall it stood on behind, or comes into the area; it
// passes texts, but stops short of a wall it did not stand on.
std::optional<int32_t> FreeDistance(const TTextField &f, std::span<const TTextBox> group, TTextShift d, int32_t reach)
{
    int32_t limit = reach;
    std::vector<int32_t> candidates;
    for (const TTextBox &g : group) {
        for (const TTextBox &w : f.Walls)
            if (const auto m = Meeting(Spaced(g, f.Gap), w, d)) {
                // A wall still ahead of one line limits the whole group, while a wall a line
                // already overlaps only adds the distance that leaves it. With gap 2, a line from
                // 0 to 10 moving right off a text ending at 20, with a wall starting at 40, gets
                // candidate 22 and limit 28.
                if (m->From >= 0)
                    limit = std::min(limit, m->From);
                else
                    candidates.push_back(m->To);
            }
        for (const TTextBox &o : f.Texts)
            if (const auto m = Meeting(Spaced(g, f.Gap), o, d))
                candidates.push_back(m->To);
        // For a line outside the area on the side it moves away from, this is the distance that
        // brings it just inside; otherwise it is zero or negative and is dropped below.
        switch (d) {
        case TTextShift::Right: candidates.push_back(f.Area.L - g.L); break;
        case TTextShift::Left: candidates.push_back(g.R - f.Area.R); break;
        case TTextShift::Down: candidates.push_back(f.Area.T - g.T); break;
        case TTextShift::Up: candidates.push_back(g.B - f.Area.B); break;
        }
    }
    std::sort(candidates.begin(), candidates.end());
    // Ascending order makes the first free candidate the nearest. Each one clears a single
    // obstacle for a single line, so FreeAt still has to check the full group.
    for (const int32_t t : candidates)
        if (t > 0 && t <= limit && FreeAt(f, group, OffsetOf(d, t)))
            return t;
    return std::nullopt;
}

}  // namespace

TTextBox LineBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t WIDTH)
{
    // A width of 3 at Y = 10 covers rows 9 to 11. An even width covers one pixel more than its
    // number, and a width of zero or less counts as 1.
    const int32_t half = std::max(WIDTH, 1) / 2;
    return {std::min(X1, X2) - half, std::min(Y1, Y2) - half, std::max(X1, X2) + half + 1,
            std::max(Y1, Y2) + half + 1};
}

std::optional<TTextOffset> ClearPlace(const TTextField &FIELD, std::span<const TTextBox> GROUP,
                                      std::span<const TTextShift> SHIFTS, int32_t REACH)
{
    // A zero offset means the place is free, an empty result that no place was found.
    if (FreeAt(FIELD, GROUP, {}))
        return TTextOffset{};
    for (const TTextShift d : SHIFTS)
        if (const auto t = FreeDistance(FIELD, GROUP, d, REACH))
            return OffsetOf(d, *t);
    return std::nullopt;
}

TTextYield SchematicTextYield(TSchematicText TEXT)
{
    using enum TTextShift;
    using enum TSchematicText;
    constexpr TTextRank pipe = TTextRank::Pipe, coil = TTextRank::Coil;
    switch (TEXT) {
    // Leaves the switch for the default yield: rank Fixed and no directions.
    case Fixed: break;
    case SupplyCoil: return {coil, {Left}};
    case ExhaustCoil: return {coil, {Right}};
    case SupplyOutlet: return {coil, {Left, Down}};
    case ExhaustOutlet: return {coil, {Right, Down}};
    case SupplyPart: return {coil, {Left}};
    case SupplyMedium: return {pipe, {Right, Down, Up}};
    case ExhaustMedium: return {pipe, {Left, Down, Up}};
    case SupplyMediumOut: return {pipe, {Right, Up}};
    case ExhaustMediumOut: return {pipe, {Left, Up}};
    case FeedOn: return {pipe, {Up, Left}};
    case FeedOff: return {pipe, {Down, Left}};
    case Total: return {pipe, {Down, Up}};
    }
    return {};
}

std::vector<TTextOffset> TTextBlocks::Resolve(TTextField FIELD, int32_t REACH) const
{
    // Offsets keep the drawing order of the blocks although they are filled in by rank.
    std::vector<TTextOffset> offsets(blocks_.size());
    for (const TTextRank rank : {TTextRank::Fixed, TTextRank::Pipe, TTextRank::Coil}) {
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const TBlock &b = blocks_[i];
            if (b.Yield.Rank != rank)
                continue;
            if (rank != TTextRank::Fixed)
                offsets[i] = ClearPlace(FIELD, b.Lines, b.Yield.Shifts, REACH).value_or(TTextOffset{});
            // A block that found no place is entered where it stands, so later blocks still avoid
            // it. FIELD is a copy, so the caller's list of texts does not grow.
            for (const TTextBox &line : b.Lines)
                FIELD.Texts.push_back(line.Moved(offsets[i].DX, offsets[i].DY));
        }
    }
    return offsets;
}

}  // namespace tw
