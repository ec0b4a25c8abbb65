// Fixed texts of caller mode (not translated).
#pragma once

#include <string>

namespace tw {

// The return button's caption in every language.
inline constexpr const char *kBackToCallerCaption = "Zur\xC3\xBC" "ck zu Vyr";

// The message when the wait marker cannot be deleted. FILENAME is the
// marker's file name, FOLDER its folder with a trailing separator, as the
// user would type them ("WaitKVS.nil", "C:\VyrBlck\Data\").
std::string MARKERDELETEERROR(const std::string &FILENAME, const std::string &FOLDER);

}  // namespace tw
