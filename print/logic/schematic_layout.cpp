/*
 * Works out where the coils of the printed loop schematic stand, in device pixels, without drawing
 * anything. SchematicFrame divides the page, then SchematicSidePlan picks a box size and a number
 * of coils per page for one side by testing candidates with SchematicSideLegible. That test takes
 * each coil's vertical reach from CoilReach and its place from BandTop. SupplyStack and
 * ExhaustStack turn a band and a box into corner positions. Reach and stacks use the same offsets,
 * so a change to one has to be made in the other, or the test judges a layout that is not drawn.
 */
#include "print/logic/schematic_layout.h"

#include <algorithm>
#include <utility>

#include "engine/numtext.h"

namespace tw {

std::optional<TPrintCase> SchematicCaseFromCode(std::string_view CURSCE)
{
    // The match is exact, upper case included. EFG has a title key below but no code here.
    if (CURSCE == "W")
        return TPrintCase::W;
    if (CURSCE == "WEP")
        return TPrintCase::WEP;
    if (CURSCE == "S")
        return TPrintCase::S;
    if (CURSCE == "SEP")
        return TPrintCase::SEP;
    if (CURSCE == "DRY")
        return TPrintCase::DRY;
    return std::nullopt;
}

LangKey SchematicTitleKey(TPrintCase c)
{
    switch (c) {
    case TPrintCase::W: return LangKey::Winterdaten;
    case TPrintCase::WEP: return LangKey::WinterdatenMitEnergie;
    case TPrintCase::S: return LangKey::Sommerdaten;
    case TPrintCase::SEP: return LangKey::SommerdatenMitEnergie;
    case TPrintCase::DRY: return LangKey::SommerdatenNacherhitzer;
    case TPrintCase::EFG: return LangKey::WinterDatenEFG;
    }
    // Reached only when the enum holds a value outside the cases above.
    return LangKey::Winterdaten;
}

bool SchematicFeedCase(TPrintCase c) { return c == TPrintCase::WEP || c == TPrintCase::SEP; }

int32_t SchematicTrunc(double v) { return TRUNCINT32(v); }

// Half the pen width plus one pixel, 10 / 2 + 1 = 6, so a text this far from the pipe's middle
// does not touch the stroke.
int32_t SchematicFeedTextClearance() { return SCHEMATIC_PIPE / 2 + 1; }

TSchematicFrame SchematicFrame(int32_t PW, int32_t PH)
{
    // A page of 7000 x 4900 gives T = 155, MAXHOCH = 3900 and MAXBREIT = 3000.
    TSchematicFrame f;
    f.PW = PW;
    f.PH = PH;
    f.cx = PW / 2.0;
    f.cy = PH / 2.0;
    f.T = SchematicTrunc(PW / 45.0);
    f.MAXHOCH = PH - 5 * SCHEMATIC_MARGIN;
    f.MAXBREIT = SchematicTrunc((PW - 5.0 * SCHEMATIC_MARGIN) * 0.5);
    return f;
}

TSchematicBox SchematicBoxSize(const TSchematicFrame &F, int32_t NUMCOILS, int32_t TH)
{
    // With MAXBREIT 3000 the full box is 900 x 450 with a step of 60. Five coils with TH 100 need
    // 5 * (330 + 787.5) = 5587.5, more than a MAXHOCH of 3900, so H becomes (780 - 330) * 0.75 =
    // 337, W 674 and s 44.
    TSchematicBox b;
    b.W = SchematicTrunc(0.3 * F.MAXBREIT);
    b.H = SchematicTrunc(0.5 * b.W);
    if (F.MAXHOCH < NUMCOILS * (3.3 * TH + 1.75 * b.H)) {
        b.H = SchematicTrunc((static_cast<double>(F.MAXHOCH) / NUMCOILS - 3.3 * TH) * 0.75);
        b.W = 2 * b.H;
    }
    // Too many coils for the page would leave empty or inverted boxes.
    if (b.H < SCHEMATIC_MIN_BOX_HEIGHT) {
        b.H = SCHEMATIC_MIN_BOX_HEIGHT;
        b.W = 2 * b.H;
    }
    b.s = SchematicTrunc(b.W / 15.0);
    return b;
}

namespace {

// Top of a coil's unshifted front box, centred in its band of the side.
int32_t BandTop(const TSchematicFrame &F, const TSchematicBox &B, const TSchematicBand &BAND, int32_t TH)
{
    if (BAND.Weighted)
        return SCHEMATIC_MARGIN + SchematicTrunc(1.2 * TH + BAND.Top + 0.5 * BAND.Height - 0.5 * B.H);
    // Band N has its centre at (N - 0.5) * band. With MAXHOCH 3900, two bands, TH 100 and H 450
    // the tops are 200 + 870 = 1070 and 200 + 2820 = 3020.
    const double band = static_cast<double>(F.MAXHOCH) / BAND.Count;
    return SCHEMATIC_MARGIN + SchematicTrunc(1.2 * TH + BAND.N * band - 0.5 * band - 0.5 * B.H);
}
int32_t BandTop(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS, int32_t TH)
{
    return BandTop(F, B, TSchematicBand{N, NUMCOILS}, TH);
}

// Top and bottom of everything a coil with BOXES boxes draws, or with the
// supply parts PARTS when given.
std::pair<int32_t, int32_t> CoilReach(const TSchematicBox &B, int32_t U, int32_t TH, int32_t BOXES, bool EXHAUST,
                                      const TSupplyParts *PARTS = nullptr)
{
    const int32_t k = BOXES - 1, s = B.s;
    const int32_t rise = PARTS ? SupplyStackRise(*PARTS, B.H, s) : 2 * k * s;
    // A supply stack stays centred on U, so its front box sinks by half the rise. An exhaust front
    // box goes up by k steps instead, which puts its rear box 3 k s above U.
    const int32_t front = EXHAUST ? U - k * s : U + rise / 2;
    const int32_t rear = front - rise;
    const int32_t pipe = SchematicTrunc(front + B.H - 1.5 * s);
    // The feed temperatures stand at the stubs' ends, or a line off the pipe.
    const int32_t clear = SchematicFeedTextClearance();
    // One box with H 450, s 60 and TH 100 at U = 0 has its pipe at 360. The three text lines give
    // the top, -310, and the medium flow under the pipe gives the bottom, 360 + 120 + 100 = 580.
    const int32_t top = std::min({rear - SchematicTrunc(3.1 * TH), pipe - 3 * s, pipe - TH - clear});
    const int32_t bottom = std::max({front + B.H + SchematicTrunc(0.1 * TH) + TH,
                                     pipe + SchematicTrunc(1.2 * TH) + TH, pipe + 3 * s, pipe + TH + clear});
    return {top, bottom};
}

TSchematicBox BoxOfHeight(int32_t H)
{
    TSchematicBox b;
    b.H = H;
    b.W = 2 * H;
    b.s = SchematicTrunc(b.W / 15.0);
    return b;
}

// The largest box up to the fit rule's full size that is legible with BANDS
// bands; none when even a box one text line high is not.
std::optional<TSchematicBox> LargestLegibleBox(const TSchematicFrame &F, int32_t TH, const TSchematicSideNeeds &NEED,
                                               int32_t TOP, int32_t BOTTOM, int32_t BANDS)
{
    const int32_t full = SchematicBoxSize(F, 1, TH).H;
    for (int32_t H = full; H >= std::max(TH, SCHEMATIC_MIN_BOX_HEIGHT); --H) {
        // The full size keeps the fit rule's own box, since its width may be odd: W 901 gives H
        // 450, and BoxOfHeight(450) would be one pixel narrower.
        const TSchematicBox b = H == full ? SchematicBoxSize(F, 1, TH) : BoxOfHeight(H);
        if (SchematicSideLegible(F, b, BANDS, TH, NEED, TOP, BOTTOM))
            return b;
    }
    return std::nullopt;
}

// Rounds up, for a not negative and b positive: 7 coils at 3 a page give 9 / 3 = 3 pages.
int32_t CeilDiv(int32_t a, int32_t b) { return (a + b - 1) / b; }

}  // namespace

namespace {

bool AnyDivided(const std::vector<TSupplyParts> &parts)
{
    return std::any_of(parts.begin(), parts.end(), [](const TSupplyParts &p) { return p.Divided(); });
}

// How far a coil reaches above (first) and below (second) its unshifted
// front box's top U = 0: a divided coil by its own parts, any other as the
// deepest stack of plain boxes up to DEEPEST.
std::pair<int32_t, int32_t> Extent(const TSchematicBox &B, int32_t TH, int32_t DEEPEST, bool EXHAUST,
                                   const TSupplyParts *PARTS)
{
    if (PARTS && PARTS->Divided())
        return CoilReach(B, 0, TH, PARTS->Boxes(), EXHAUST, PARTS);
    // The shallower stacks count too: on the exhaust side deeper stacks move up, so the lowest
    // point comes from the single box and the highest from the deepest stack.
    int32_t top = 0, bottom = 0;
    for (int32_t boxes = 1; boxes <= DEEPEST; ++boxes) {
        const auto [t, b] = CoilReach(B, 0, TH, boxes, EXHAUST);
        top = std::min(top, t);
        bottom = std::max(bottom, b);
    }
    return {top, bottom};
}

}  // namespace

std::vector<TSchematicBand> SupplyBands(const TSchematicFrame &F, const TSchematicBox &B, int32_t TH,
                                        const std::vector<TSupplyParts> &SIDE, int32_t FIRST, int32_t SLOTS)
{
    const int32_t count = static_cast<int32_t>(SIDE.size());
    const int32_t onPage = std::clamp<int32_t>(count - FIRST, 0, SLOTS);
    std::vector<TSchematicBand> bands;
    // The bands are counted from SLOTS, not from the coils present, so a short last page keeps the
    // spacing of the full ones.
    if (!AnyDivided(SIDE)) {
        for (int32_t N = 1; N <= onPage; ++N)
            bands.push_back({N, SLOTS});
        return bands;
    }
    int32_t deepest = 1;
    for (const TSupplyParts &p : SIDE)
        if (!p.Divided())
            deepest = std::max(deepest, p.Boxes());
    std::vector<double> weights;
    double sum = 0.0;
    for (int32_t n = 0; n < SLOTS; ++n) {
        // An empty slot has no parts and gets a plain coil's weight, so the coils on a short page
        // do not spread into its share.
        const TSupplyParts *p = n < onPage ? &SIDE[static_cast<std::size_t>(FIRST + n)] : nullptr;
        const auto [top, bottom] = Extent(B, TH, deepest, false, p);
        weights.push_back(static_cast<double>(bottom - top));
        sum += weights.back();
    }
    double top = 0.0;
    for (int32_t n = 0; n < onPage; ++n) {
        // Weights of 900 and 1050 share a MAXHOCH of 3900 as 1800 and 2100, and the second band
        // starts at 1800.
        const double height = F.MAXHOCH * weights[static_cast<std::size_t>(n)] / sum;
        bands.push_back({n + 1, SLOTS, true, top, height});
        top += height;
    }
    return bands;
}

bool SchematicSideLegible(const TSchematicFrame &F, const TSchematicBox &B, int32_t BANDS, int32_t TH,
                          const TSchematicSideNeeds &NEED, int32_t TOP, int32_t BOTTOM)
{
    // Also keeps the page loop below from standing still, as it advances by BANDS.
    if (BANDS <= 0)
        return true;
    // A one-box coil's return pipe runs 3 steps above its inlet pipe less the box height.
    if (NEED.Feed && B.H - 3 * B.s < TH + 2 * SchematicFeedTextClearance())
        return false;
    const int32_t gap = std::max(1, SchematicTrunc(0.2 * TH));
    const int32_t deepest = std::clamp<int32_t>(NEED.MaxBoxes, 1, 4);
    // Each page's coils in their bands: BANDS even bands, or, with a coil
    // divided at its drying cooler, each page of the side's coils in bands as
    // high as each reaches.
    const bool weighted = AnyDivided(NEED.Parts);
    int32_t plainDeepest = 1;
    for (const TSupplyParts &p : NEED.Parts)
        if (!p.Divided())
            plainDeepest = std::max(plainDeepest, p.Boxes());
    const int32_t count = weighted ? static_cast<int32_t>(NEED.Parts.size()) : BANDS;
    for (int32_t first = 0; first < count; first += BANDS) {
        const std::vector<TSchematicBand> bands =
            weighted ? SupplyBands(F, B, TH, NEED.Parts, first, BANDS) : std::vector<TSchematicBand>{};
        // Starting one gap above TOP lets the first coil reach right up to TOP, while the last one
        // must end a gap before BOTTOM.
        int32_t previousBottom = TOP - gap;
        for (int32_t N = 1; N <= (weighted ? static_cast<int32_t>(bands.size()) : BANDS); ++N) {
            const int32_t U = weighted ? BandTop(F, B, bands[static_cast<std::size_t>(N - 1)], TH)
                                       : BandTop(F, B, N, BANDS, TH);
            const TSupplyParts *parts = weighted ? &NEED.Parts[static_cast<std::size_t>(first + N - 1)] : nullptr;
            const auto [t, b] = Extent(B, TH, weighted ? plainDeepest : deepest, NEED.Exhaust, parts);
            if (U + t < previousBottom + gap)
                return false;
            previousBottom = U + b;
        }
        if (previousBottom + gap > BOTTOM)
            return false;
    }
    return true;
}

TSchematicSidePlan SchematicSidePlan(const TSchematicFrame &F, int32_t TH, const TSchematicSideNeeds &NEED,
                                     int32_t TOP, int32_t BOTTOM, int32_t PAGES)
{
    TSchematicSidePlan plan;
    const int32_t count = std::max(NEED.Count, 0);
    plan.PerPage = count;
    plan.Box = SchematicBoxSize(F, count, TH);
    if (count == 0)
        return plan;
    if (PAGES <= 1) {
        if (SchematicSideLegible(F, plan.Box, count, TH, NEED, TOP, BOTTOM))
            return plan;
        // Fewer coils per page until a box is legible; one coil always gets a page.
        for (int32_t n = count; n >= 1; --n) {
            // The search starts with all coils, so a smaller box on one page is preferred to a
            // larger box on several.
            if (const auto b = LargestLegibleBox(F, TH, NEED, TOP, BOTTOM, n)) {
                plan.Pages = CeilDiv(count, n);
                if (plan.Pages == 1) {
                    plan.PerPage = n;
                    plan.Box = *b;
                    return plan;
                }
                break;
            }
        }
        // Pages is still 1 here only when the search found no box, since a find with all coils has
        // returned and any other gives two or more pages.
        if (plan.Pages == 1) {
            // Not even one coil is legible on a page: one coil a page, as large as the page allows.
            plan.PerPage = 1;
            plan.Pages = count;
            plan.Box = SchematicBoxSize(F, 1, TH);
            return plan;
        }
    } else {
        plan.Pages = PAGES;
    }
    // Spread the coils evenly over the pages, with the largest legible box.
    plan.PerPage = CeilDiv(count, plan.Pages);
    plan.Box = LargestLegibleBox(F, TH, NEED, TOP, BOTTOM, plan.PerPage).value_or(SchematicBoxSize(F, 1, TH));
    return plan;
}

int32_t SchematicSectionCount(int32_t NUMSPLITROW)
{
    return NUMSPLITROW >= 1 && NUMSPLITROW <= 3 ? NUMSPLITROW : 1;
}

TSchematicStack SupplyStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                            int32_t TH, int32_t NUMSPLITROW, int32_t DRYCOOLPOS)
{
    return SupplyStack(F, B, TSchematicBand{N, NUMCOILS}, TH, NUMSPLITROW, DRYCOOLPOS);
}

TSchematicStack SupplyStack(const TSchematicFrame &F, const TSchematicBox &B, const TSchematicBand &BAND,
                            int32_t TH, int32_t NUMSPLITROW, int32_t DRYCOOLPOS)
{
    TSchematicStack st;
    st.POSY = BandTop(F, B, BAND, TH);
    st.POSX = SCHEMATIC_MARGIN + SchematicTrunc(0.5 * F.MAXBREIT - 0.5 * B.W);
    st.Parts = SupplyPartsOf(SchematicSectionCount(NUMSPLITROW), DRYCOOLPOS);
    st.Boxes = st.Parts.Boxes();
    if (st.Parts.Divided())
        st.Hidden = st.Parts.DryingBox();
    const int32_t k = st.Boxes - 1;
    st.POSX -= k * B.s;
    // Together with the shift to the left this keeps the whole stack centred on its band: two
    // boxes with s 60 put the front box 60 left and 60 down, and the rear box 60 right and 60 up.
    st.POSY += SupplyStackRise(st.Parts, B.H, B.s) / 2;
    const TStackCorner rear = SupplyBoxCorner(st.Parts, k, st.POSX, st.POSY, B.H, B.s);
    st.SRPOSX = rear.X;
    st.SRPOSY = rear.Y;
    st.SR2POSX = st.POSX;
    st.SR2POSY = st.POSY + B.H + SchematicTrunc(0.1 * TH);
    return st;
}

TSchematicStack ExhaustStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                             int32_t TH, int32_t NUMSPLITROW)
{
    TSchematicStack st;
    st.POSY = BandTop(F, B, N, NUMCOILS, TH);
    st.POSX = SCHEMATIC_MARGIN + SchematicTrunc(0.5 * F.MAXBREIT + 0.5 * F.PW - 0.5 * B.W);
    st.Boxes = SchematicSectionCount(NUMSPLITROW);
    const int32_t k = st.Boxes - 1;
    st.POSX -= k * B.s;
    // Up instead of down, unlike the supply stack: with two boxes and s 60 the front box stands 60
    // and the rear box 180 above the band's box top. CoilReach counts on this.
    st.POSY -= k * B.s;
    st.SRPOSX = st.POSX + 2 * k * B.s;
    st.SRPOSY = st.POSY - 2 * k * B.s;
    st.SR2POSX = st.POSX;
    st.SR2POSY = st.POSY + B.H + SchematicTrunc(0.1 * TH);
    return st;
}

}  // namespace tw
