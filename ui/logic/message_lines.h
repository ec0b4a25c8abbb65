// Line breaks of a message as a message box shows them.
#pragma once

#include <string>

namespace tw {

// TEXT with every line break ("\r\n", "\n\r", a lone "\r" or "\n") as one
// "\n": the case messages join their lines with "\n\r", which a message box
// would show as a line break and an empty line.
std::string MESSAGELINES(const std::string &TEXT);

}  // namespace tw
