// What the program takes from its start environment: the first command-line
// argument (caller switch and project path) and the user's locale (language
// and decimal separator).
#pragma once

#include <functional>
#include <string>

#include <QLocale>

namespace tw {

// The result of reading the first command-line argument.
struct TStartArgs {
    std::string KVSFILEPATH = "NIL";  // project to read at the first show, or "NIL"
    bool VyrCALL = false;             // started by the host program
    std::string MISSINGPATH;          // a named project file that does not exist
};

// Reads the first argument: the caller switch "mnze5e" (exact letter case,
// every occurrence removed) and the path of a ".KVS" file, from its drive
// letter through the end of the first ".KVS" (any letter case), or, without a
// drive-letter path, an absolute POSIX path starting with "/" after leading
// blanks. A path for which FILEEXISTS answers false is not read ("NIL"); it
// is kept as MISSINGPATH, so that the start can say so.
TStartArgs ParseStartArgument(const std::string &ARG,
                              const std::function<bool(const std::string &)> &FILEEXISTS);

// 1 German (German of Germany, Switzerland, Austria, Luxembourg,
// Liechtenstein), 2 Italian (Italian of Italy, Switzerland), else 3 English.
int LanguageFromLocale(const QLocale &LOCALE);

// The locale's decimal separator: the second character of its text of 2.5.
std::string DecimalSeparator(const QLocale &LOCALE);

}  // namespace tw
