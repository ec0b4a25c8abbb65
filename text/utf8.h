// Texts in memory are UTF-8. Older Windows programs wrote their texts in the
// 8-bit code page Windows-1252; such a text is taken over character for
// character.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// True when TEXT is well-formed UTF-8 (no overlong forms, no surrogates).
bool ISVALIDUTF8(std::string_view TEXT);

// TEXT read as Windows-1252, written as UTF-8. The five byte values the code
// page leaves unassigned become the control characters of the same number,
// as Windows itself converts them: no byte is lost.
std::string WINDOWS1252TOUTF8(std::string_view TEXT);

// TEXT as it is when it is UTF-8, else read as Windows-1252.
std::string UTF8OR1252(std::string_view TEXT);

}  // namespace tw
