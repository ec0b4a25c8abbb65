// The coolant registry: one slot per built-in data set, filled once by the loaders,
// lookup of a coolant id (number or name) and the load-error text. Built
// once and only read afterwards, so lookups need no lock.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quendal/Brine.h"

namespace quendal {

using TLoader = void (*)(TBrine *&Slot, int32_t &Err);

struct TLoaderEntry {
    TLoader Load;
    const char *Label; // used in the load-error text, e.g. "Tyfocor (Code:"
};

// The built-in loaders in registry order (numbers 1 to their count).
std::span<const TLoaderEntry> BuiltInLoaders();

// Name form used for comparisons: code-32 blanks removed, a-z upper-cased.
std::string NameForm(std::string_view text);

class TRegistry {
public:
    // Runs every loader in order; failures and name collisions go to the
    // load-error text, a failed loader's slot stays empty.
    explicit TRegistry(std::span<const TLoaderEntry> Loaders);
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    int32_t BrineCount() const { return static_cast<int32_t>(FBrines.size()); }
    // Record in slot i (1-based); null when i is out of range or the slot empty.
    const TBrine *Brine(int32_t i) const;
    // Name of slot i; empty when out of range or the slot is empty.
    std::string_view BrineName(int32_t i) const;
    // Registry number selected by id (null counts as empty), 0 for none.
    int32_t FindBrine(const char *id) const;
    const std::string &LoadErrorText() const { return FLoadErrorText; }

private:
    std::vector<TBrine *> FBrines;
    std::vector<std::string> FNameForms;
    std::string FLoadErrorText;
};

// The library's registry over the built-in loaders, built on first use
// (thread-safe one-time initialisation).
const TRegistry &Registry();

// Integer syntax of a coolant number: leading blanks, optional sign, decimal
// digits or hexadecimal digits after "$", "x", "X", "0x", "0X", nothing
// after. False for anything else and for values outside 32 bits.
bool ParseCoolantNumber(const char *text, int64_t &value);

} // namespace quendal
