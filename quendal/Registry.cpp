/*
 * Runs the coolant loaders once, keeps the resulting record pointers by position and turns a
 * caller's id into such a position. An id is first read as a number; failing that, it is compared
 * with the stored name forms, where an exact match beats a unique partial one. The name forms run
 * parallel to the record slots, and a failed loader leaves both its slot and its name empty.
 * Numbers seen by callers start at 1, vector indices at 0.
 */
#include "quendal/Registry.h"

#include <cstdint>

#include "quendal/Loaders.h"

namespace quendal {

namespace {

// The built-in coolant data sets in registry order: a coolant's number is its
// place here, from 1. A new data set is one more line (and its loader).
constexpr TLoaderEntry kBuiltIn[] = {
    {LoadWater, "Wasser \\ Water (Code:"},
    {LoadTyfocor, "Tyfocor (Code:"},
    {LoadTyfocorL, "Tyfocor L (Code:"},
    {LoadTyfoxit, "Tyfoxit (Code:"},
    {LoadAntifrogenN, "Antifrogen N (Code:"},
    {LoadAntifrogenL, "Antifrogen L (Code:"},
    {LoadAntifrogenKF, "Antifrogen KF (Code:"},
};

// Handles plain a-z without the locale; other bytes, such as accented letters, compare unchanged.
char NameChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Walks the name form of an id in place, without building it.
class TNameFormReader {
public:
    // Skipping here and after each step keeps the position on a non-blank character or the
    // terminator, which AtEnd and Current rely on.
    explicit TNameFormReader(const char *p) : FP(p) { Skip(); }
    bool AtEnd() const { return *FP == '\0'; }
    char Current() const { return NameChar(*FP); }
    // Must not be called at the end, as it would step past the terminator.
    void Next()
    {
        ++FP;
        Skip();
    }

private:
    void Skip()
    {
        while (*FP == ' ')
            ++FP;
    }
    const char *FP;
};

// True when the whole name form of id equals name (exact) or occurs in it.
bool FormMatchesAt(const char *id, std::string_view name, std::size_t start, bool wholeName)
{
    TNameFormReader r(id);
    std::size_t k = start;
    for (; !r.AtEnd(); r.Next(), ++k)
        if (k >= name.size() || name[k] != r.Current())
            return false;
    // Here the id is used up. Id "tyfocor" against TYFOCORL stops at k = 7 of 8, so it matches as
    // a part but not as the whole name.
    return !wholeName || k == name.size();
}

bool FormEquals(const char *id, std::string_view name) { return FormMatchesAt(id, name, 0, true); }

bool FormOccursIn(const char *id, std::string_view name)
{
    // An empty name offers no start position, so a failed slot is never a partial match.
    for (std::size_t start = 0; start < name.size(); ++start)
        if (FormMatchesAt(id, name, start, false))
            return true;
    return false;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::span<const TLoaderEntry> BuiltInLoaders() { return kBuiltIn; }

std::string NameForm(std::string_view text)
{
    std::string form;
    for (char c : text)
        if (c != ' ')
            form += NameChar(c);
    return form;
}

// For example, "$1F" gives 31 and "-x10" gives -16, while "0x" and "12 " are refused.
bool ParseCoolantNumber(const char *text, int64_t &value)
{
    const char *p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    int base = 10;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        base = 16;
        ++p;
    } else if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    // Magnitudes beyond 32 bits are no number; they never wrap.
    constexpr int64_t kLimit = int64_t{1} << 32;
    int64_t magnitude = 0;
    int digits = 0;
    for (; *p != '\0'; ++p, ++digits) {
        const int d = base == 16 ? HexDigit(*p) : ((*p >= '0' && *p <= '9') ? *p - '0' : -1);
        if (d < 0)
            return false;
        magnitude = magnitude * base + d;
        // Testing after every digit keeps the next multiplication far inside 64 bits, however long
        // the text is.
        if (magnitude >= kLimit)
            return false;
    }
    if (digits == 0)
        return false;
    value = negative ? -magnitude : magnitude;
    // 4000000000 passes the magnitude test but fails here, with value already written; use value
    // only after a true result.
    return value >= INT32_MIN && value <= INT32_MAX;
}

// The slots are sized up front, so the reference handed to each loader stays valid and numbers do
// not shift when one fails.
TRegistry::TRegistry(std::span<const TLoaderEntry> Loaders) : FBrines(Loaders.size(), nullptr)
{
    for (std::size_t i = 0; i < Loaders.size(); ++i) {
        int32_t err = 0;
        Loaders[i].Load(FBrines[i], err);
        if (err != 0) {
            FBrines[i] = nullptr;
            FLoadErrorText += Loaders[i].Label + std::to_string(err) + "); ";
        }
    }
    // Needs all loaders to have run, since the names come from the filled slots.
    for (int32_t i = 1; i <= BrineCount(); ++i)
        FNameForms.push_back(NameForm(BrineName(i)));
    // Two failed data sets collide as well, under the empty name.
    for (int32_t i = 1; i <= BrineCount(); ++i)
        for (int32_t j = 1; j < i; ++j)
            if (FNameForms[static_cast<std::size_t>(i - 1)] == FNameForms[static_cast<std::size_t>(j - 1)])
                FLoadErrorText += FNameForms[static_cast<std::size_t>(i - 1)] + " loaded twice (IDs: " +
                                  std::to_string(j) + ", " + std::to_string(i) + "); ";
}

const TBrine *TRegistry::Brine(int32_t i) const
{
    if (i < 1 || i > BrineCount())
        return nullptr;
    return FBrines[static_cast<std::size_t>(i - 1)];
}

std::string_view TRegistry::BrineName(int32_t i) const
{
    const TBrine *b = Brine(i);
    return b ? std::string_view(b->Name) : std::string_view();
}

int32_t TRegistry::FindBrine(const char *id) const
{
    if (!id)
        id = "";
    int64_t number = 0;
    int64_t r = 0;
    // Text that parses as a number is never tried as a name, even when the number is out of range.
    if (ParseCoolantNumber(id, number)) {
        r = number;
    } else {
        // An id without any name character selects nothing (it would
        // otherwise match the empty name of a failed slot).
        if (TNameFormReader(id).AtEnd())
            return 0;
        int32_t partial = 0;
        int32_t exact = 0;
        for (int32_t k = 1; k <= BrineCount() && exact == 0; ++k) {
            const std::string &n = FNameForms[static_cast<std::size_t>(k - 1)];
            if (FormEquals(id, n)) {
                exact = k;
            } else if (FormOccursIn(id, n)) {
                ++partial;
                r = k;
            }
        }
        // "Tyfocor" also occurs in TYFOCORL, yet the exact match selects number 2. "tyfo" occurs
        // in several names, so the partial count is above 1 and the result is 0.
        if (exact != 0)
            r = exact;
        else if (partial != 1)
            r = 0;
    }
    // The range test does not look at the slot, so the number of a failed data set is returned and
    // Brine then gives null for it.
    if (r < 0 || r > BrineCount())
        r = 0;
    return static_cast<int32_t>(r);
}

const TRegistry &Registry()
{
    // Failed loads are not retried; their text stays for the life of the process.
    static const TRegistry registry(BuiltInLoaders());
    return registry;
}

} // namespace quendal
