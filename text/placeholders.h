#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

// Placeholders in message and print texts, replaced before a text is shown or
// printed. "@NUMREG" has no closing at sign.
namespace placeholder {
inline constexpr std::string_view Tol = "@TOL@";
inline constexpr std::string_view AirTemp = "@AIRTEMP@";
inline constexpr std::string_view LowTemp = "@LOWTEMP@";
inline constexpr std::string_view Temp = "@TEMP@";
inline constexpr std::string_view KvNum = "@KVNUM@";
inline constexpr std::string_view Tmp = "@TMP@";
inline constexpr std::string_view Rf = "@RF@";
inline constexpr std::string_view Asc = "@ASC@";
inline constexpr std::string_view Msz = "@MSZ@";
inline constexpr std::string_view NumReg = "@NUMREG";
inline constexpr std::string_view Case = "@CASE@";
inline constexpr std::string_view MediumName = "@MEDIUM@";
inline constexpr std::string_view File = "@FILE@";
inline constexpr std::string_view Reason = "@REASON@";
inline constexpr std::string_view Field = "@FIELD@";
inline constexpr std::string_view Min = "@MIN@";
inline constexpr std::string_view Max = "@MAX@";
inline constexpr std::string_view Unit = "@UNIT@";
inline constexpr std::string_view Target = "@TARGET@";
inline constexpr std::string_view Eff = "@EFF@";
inline constexpr std::string_view Rows = "@ROWS@";
inline constexpr std::string_view Power = "@POWER@";
inline constexpr std::string_view Kpa = "@KPA@";
inline constexpr std::string_view Done = "@DONE@";
inline constexpr std::string_view Total = "@TOTAL@";
inline constexpr std::string_view Address = "@ADDRESS@";
inline constexpr std::string_view Status = "@STATUS@";
} // namespace placeholder

using PlaceholderValue = std::pair<std::string_view, std::string_view>;

// The text with every occurrence of each placeholder replaced by its value. The
// text is read once from left to right, so a value is never searched for
// placeholders itself. An empty placeholder matches nothing.
std::string fillPlaceholders(std::string_view text, std::initializer_list<PlaceholderValue> values);

// The same for one placeholder.
std::string fillPlaceholder(std::string_view text, std::string_view placeholder, std::string_view value);

} // namespace tw
