// Small text helpers shared by the project-file writer and reader.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Without leading and trailing blanks and control characters (bytes <= 0x20).
std::string_view KvsTrim(std::string_view s);

// A text as it may go into a project file: without the field separator "|"
// and with every control character (line breaks, tabs, ...) as a blank. The
// text fields refuse a typed "|" and blank control characters as they are
// typed; the coil name passes through this again when it is read back.
std::string KvsStorableText(std::string_view s);

// S with its first occurrence of WHAT replaced by WITH.
std::string ReplaceFirst(std::string s, std::string_view what, std::string_view with);

}  // namespace tw
