#include "engine/sizing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ascii_case.h"
#include "engine/geometry.h"
#include "engine/sizing_actions.h"

namespace tw {

namespace {

// Rows of an absent section (0 or fewer) in the row searches.
constexpr int32_t kAbsentRows = 9999;

// Truncated total row count; 0 for a value that is no count.
int32_t RowCount(double NUMROWS)
{
    if (!std::isfinite(NUMROWS) || NUMROWS <= 0 || NUMROWS > 1e6)
        return 0;
    return static_cast<int32_t>(std::trunc(NUMROWS));
}

std::array<int32_t *, 3> Sections(TEingabeDaten &E) { return {&E.ROWNUM1, &E.ROWNUM2, &E.ROWNUM3}; }

// Row counts of the three sections for the searches: sections 2 and 3 count
// as kAbsentRows when they do not exist.
std::array<int32_t, 3> SearchRows(const TEingabeDaten &E)
{
    return {E.ROWNUM1, E.ROWNUM2 > 0 ? E.ROWNUM2 : kAbsentRows,
            E.ROWNUM3 > 0 ? E.ROWNUM3 : kAbsentRows};
}

double *SectionSpacing(TEingabeDaten &E, int s)
{
    switch (s) {
    case 1: return &E.FINSPACE1;
    case 2: return &E.FINSPACE2;
    default: return &E.FINSPACE3;
    }
}

bool ValidCoilNumber(int32_t n) { return n >= 1 && n <= MAXCOILS; }

}  // namespace

TEingabeDaten ADDMOREROWS(const TEingabeDaten &EINGABE)
{
    // Written so that a NaN row count also stays unchanged.
    if (!(EINGABE.NUMROWS + 2 <= MAXROWS))
        return EINGABE;
    TEingabeDaten R = EINGABE;
    R.NUMROWS += 2;
    if (R.NUMSPLITROW > 1) {
        const auto rows = SearchRows(R);
        int32_t fewest = kAbsentRows;
        int section = 0;
        for (int s = 0; s < 3; ++s) {
            if (rows[s] < fewest) {
                fewest = rows[s];
                section = s + 1;
            }
        }
        if (section > 0)
            *Sections(R)[section - 1] += 2;
    } else {
        R.ROWNUM1 = RowCount(R.NUMROWS);
    }
    return R;
}

TEingabeDaten LESSROWS(const TEingabeDaten &EINGABE)
{
    if (!(EINGABE.NUMROWS > 2))
        return EINGABE;
    TEingabeDaten R = EINGABE;
    R.NUMROWS -= 2;
    auto sections = Sections(R);
    if (R.NUMSPLITROW > 1) {
        const auto rows = SearchRows(R);
        int32_t most = 0;
        for (int s = 0; s < 3; ++s)
            if (rows[s] > most)
                most = rows[s];
        for (int s = 0; s < 3; ++s) {
            if (rows[s] == most && *sections[s] > 2) {
                *sections[s] -= 2;
                return R;
            }
        }
        for (int s = 0; s < 3; ++s) {
            if (*sections[s] > 2) {
                *sections[s] -= 2;
                return R;
            }
        }
        // No section can lose two rows: lowering NUMROWS alone would leave a
        // record whose sections no longer add up.
        return EINGABE;
    }
    if (R.ROWNUM1 <= 2)
        return EINGABE;
    R.ROWNUM1 -= 2;
    return R;
}

TEingabeDaten MODFINSPACE(TModel &M, const TEingabeDaten &EINGABE, int32_t NUMZL, int32_t NUMAL,
                          const std::string &DIRECTION)
{
    TEingabeDaten R = EINGABE;
    const bool zl = ValidCoilNumber(NUMZL);
    const bool al = ValidCoilNumber(NUMAL);
    auto recordFloor = [&](int index, double spacing) {
        if (zl && M.INITIALLAMABZL[NUMZL][index] == 0)
            M.INITIALLAMABZL[NUMZL][index] = spacing;
        if (al && M.INITIALLAMABAL[NUMAL][index] == 0)
            M.INITIALLAMABAL[NUMAL][index] = spacing;
    };
    const int sections = std::min(R.NUMSPLITROW, 3);

    recordFloor(0, R.FINSPACE);
    if (UpperAscii(DIRECTION) == "UP") {
        for (int n = 1; n <= 4; ++n) {
            if (M.LAMAB[n] == R.FINSPACE) {
                R.FINSPACE = M.LAMAB[n + 1];
                break;
            }
        }
        for (int s = 1; s <= sections; ++s) {
            double &spacing = *SectionSpacing(R, s);
            for (int n = 1; n <= 4; ++n) {
                if (M.LAMAB[n] != spacing)
                    continue;
                // Section 3 records its floor after widening (kept as the
                // sizing has always done it).
                if (s < 3) {
                    recordFloor(s, spacing);
                    spacing = M.LAMAB[n + 1];
                } else {
                    spacing = M.LAMAB[n + 1];
                    recordFloor(s, spacing);
                }
                break;
            }
        }
        return R;
    }

    std::array<double, 4> floors{};
    if (zl)
        floors = M.INITIALLAMABZL[NUMZL];
    if (al)
        floors = M.INITIALLAMABAL[NUMAL];
    auto narrow = [&](double &spacing, double floor) {
        for (int n = 2; n <= 5; ++n) {
            if (M.LAMAB[n] == spacing && spacing > floor) {
                spacing = M.LAMAB[n - 1];
                break;
            }
        }
    };
    narrow(R.FINSPACE, floors[0]);
    for (int s = 1; s <= sections; ++s)
        narrow(*SectionSpacing(R, s), floors[static_cast<std::size_t>(s)]);
    return R;
}

TCOILDEPTH CHECKCOILDEPTHREAL(const std::string &GEO, int32_t RR, double PA)
{
    const TGeomDaten geo = GETGEOMETRYDATA(GEO, "Cu", "Al", 0, 0, PA, 10).value_or(TGeomDaten{});
    // Single precision on purpose: 8 rows of a 30 mm pitch must give exactly
    // the 240 mm limit of a 1.6 mm spacing.
    const float depth = static_cast<float>(RR * geo.TEILUNGSL * 1000.0);
    const float limit = static_cast<float>(PA * (geo.GEOANORD == 1 ? 225.0 : 150.0));
    TCOILDEPTH res;
    res.DEPTH = depth;
    res.VDIOK = std::trunc(depth) <= limit;
    return res;
}

TEingabeDaten CHECKVDI(TModel &M, const TEingabeDaten &EINGABE)
{
    TEingabeDaten R = EINGABE;
    R.FINSPACE1 = R.FINSPACE2 = R.FINSPACE3 = R.FINSPACE;
    R.NUMSPLITROW = 1;
    R.ROWNUM1 = RowCount(R.NUMROWS);
    // A split of an earlier run must not survive in the unused sections.
    R.ROWNUM2 = 0;
    R.ROWNUM3 = 0;

    auto passes = [&](int32_t rows, double spacing) {
        return CHECKCOILDEPTHREAL(R.COILGEOMETRY, rows, spacing).VDIOK;
    };
    auto impossible = [&]() {
        M.NEXTACTION = ACTION_NOVDI;
        return EINGABE;
    };

    if (passes(R.ROWNUM1, R.FINSPACE1))
        return R;

    // Two sections, split evenly in even row counts.
    R.NUMSPLITROW = 2;
    const int32_t total = RowCount(R.NUMROWS);
    R.FINSPACE2 = R.FINSPACE1;
    if ((total / 2) == 2 * (total / 4)) {
        R.ROWNUM1 = R.ROWNUM2 = total / 2;
    } else {
        R.ROWNUM1 = 2 * ((total / 2) / 2);
        R.ROWNUM2 = total - R.ROWNUM1;
    }

    // Each loop ends at 0 rows at the latest: a block that fails even then
    // (a spacing of 0 or less) cannot be split at all.
    int32_t moved = 0;
    while (!passes(R.ROWNUM1, R.FINSPACE1)) {
        if (R.ROWNUM1 <= 0)
            return impossible();
        R.ROWNUM1 -= 2;
        moved += 2;
    }
    R.ROWNUM2 += moved;
    int32_t taken = 0;
    while (!passes(R.ROWNUM2, R.FINSPACE2)) {
        if (R.ROWNUM2 <= 0)
            return impossible();
        if (M.NEXTACTION == ACTION_EXIT)
            M.NEXTACTION = ACTION_MODROWS;
        R.ROWNUM2 -= 2;
        taken += 2;
    }
    if (taken > 0) {
        R.ROWNUM3 = taken;
        R.FINSPACE3 = R.FINSPACE1;
        R.NUMSPLITROW = 3;
    }
    if (!passes(R.ROWNUM3, R.FINSPACE3))
        return impossible();
    if (R.NUMSPLITROW < 3)
        return R;

    // Three sections, the rows spread evenly in even counts.
    const int32_t r3 = 2 * (total / 6);
    const int32_t rest = total - 3 * r3;
    R.ROWNUM1 = r3;
    R.ROWNUM2 = rest == 2 || rest == 4 ? r3 + 2 : r3;
    R.ROWNUM3 = rest == 4 ? r3 + 2 : r3;
    if (passes(R.ROWNUM1, R.FINSPACE1) && passes(R.ROWNUM2, R.FINSPACE2) &&
        passes(R.ROWNUM3, R.FINSPACE3))
        return R;
    return impossible();
}

}  // namespace tw
