#include "ui/startargs.h"

namespace tw {

namespace {

const std::string kCallerSwitch = "mnze5e";

// ASCII upper case only, so positions stay those of the original bytes.
std::string AsciiUpper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The project path inside the argument, or an empty text.
std::string ProjectPath(const std::string &arg)
{
    const std::size_t kvs = AsciiUpper(arg).find(".KVS");
    if (kvs == std::string::npos)
        return "";
    const std::size_t end = kvs + 4;  // one past the end of the first ".KVS"

    const std::size_t colon = arg.find(":\\");
    if (colon != std::string::npos && colon >= 1) {
        // From the drive letter before ":\"; nothing when ".KVS" comes first.
        const std::size_t start = colon - 1;
        return end > start ? arg.substr(start, end - start) : std::string();
    }
    const std::size_t first = arg.find_first_not_of(' ');
    if (first != std::string::npos && arg[first] == '/' && end > first)
        return arg.substr(first, end - first);
    return "";
}

}  // namespace

TStartArgs ParseStartArgument(const std::string &ARG,
                              const std::function<bool(const std::string &)> &FILEEXISTS)
{
    TStartArgs result;
    std::string arg = ARG;
    if (arg.find(kCallerSwitch) != std::string::npos) {
        result.VyrCALL = true;
        // One pass from left to right: joining the rest never forms a new switch.
        std::string rest;
        std::size_t from = 0;
        for (std::size_t p; (p = arg.find(kCallerSwitch, from)) != std::string::npos;) {
            rest.append(arg, from, p - from);
            from = p + kCallerSwitch.size();
        }
        rest.append(arg, from, std::string::npos);
        arg = rest;
    }
    const std::string path = ProjectPath(arg);
    if (!path.empty() && FILEEXISTS && FILEEXISTS(path))
        result.KVSFILEPATH = path;
    else if (!path.empty())
        result.MISSINGPATH = path;
    return result;
}

int LanguageFromLocale(const QLocale &LOCALE)
{
    const QLocale::Territory t = LOCALE.territory();
    switch (LOCALE.language()) {
    case QLocale::German:
        if (t == QLocale::Germany || t == QLocale::Switzerland || t == QLocale::Austria ||
            t == QLocale::Luxembourg || t == QLocale::Liechtenstein)
            return 1;
        return 3;
    case QLocale::Italian:
        return t == QLocale::Italy || t == QLocale::Switzerland ? 2 : 3;
    default:
        return 3;
    }
}

std::string DecimalSeparator(const QLocale &LOCALE)
{
    const QString text = LOCALE.toString(2.5).trimmed();
    if (text.size() < 2)
        return ".";
    const QChar sep = text.at(1);
    return sep == QLatin1Char(',') ? "," : ".";
}

}  // namespace tw
