// The ".KVS" reader. The text is read into a separate copy of the model whose
// lists start as reset records; the project is replaced only when every line
// was read and every counted coil has its lines, so a faulty file, or one cut
// short, changes nothing.
#include <array>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/media.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "project/kvsfields.h"
#include "project/kvsfile.h"
#include "project/kvstext.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// A read error of the current line.
struct TLineError {
    std::string Reason;
    TKvsFault Fault = TKvsFault::Value;
    std::string Missing = {};
};

// Lines ended by CR LF, LF or a lone CR.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The fields of one line: each is the text up to the next "|"; once no "|" is
// left, every further field is absent and reads as empty.
class TFields {
public:
    explicit TFields(std::string_view line) : rest_(line) {}

    bool More() const { return rest_.find('|') != std::string_view::npos; }

    // The fields left, each ended by its "|".
    int Count() const
    {
        int n = 0;
        for (const char c : rest_)
            n += c == '|' ? 1 : 0;
        return n;
    }

    std::string_view Next()
    {
        const auto bar = rest_.find('|');
        if (bar == std::string_view::npos)
            return {};
        const std::string_view field = rest_.substr(0, bar);
        rest_.remove_prefix(bar + 1);
        return field;
    }

private:
    std::string_view rest_;
};

double Number(std::string_view field, const char *what, const std::string &sep)
{
    try {
        return FLOATFROMFILE(std::string(field), sep);
    } catch (const TFileValueError &) {
        throw TLineError{std::string(what) + ": not a number: \"" + std::string(field) + "\""};
    }
}

int32_t Integer(std::string_view field, const char *what)
{
    try {
        return INTFROMFILE(std::string(field));
    } catch (const TFileValueError &) {
        throw TLineError{std::string(what) + ": not an integer: \"" + std::string(field) + "\""};
    }
}

bool Boolean(std::string_view field, const char *what)
{
    try {
        return BOOLFROMFILE(std::string(field));
    } catch (const TFileValueError &) {
        throw TLineError{std::string(what) + ": not a boolean: \"" + std::string(field) + "\""};
    }
}

void CheckRange(int32_t v, int32_t lo, int32_t hi, const char *what)
{
    if (v < lo || v > hi)
        throw TLineError{std::string(what) + " outside " + std::to_string(lo) + ".." +
                         std::to_string(hi) + ": " + std::to_string(v)};
}

// A header integer may not be empty.
int32_t HeaderInteger(std::string_view field, const char *what, int32_t lo, int32_t hi)
{
    if (KvsTrim(field).empty())
        throw TLineError{std::string(what) + " is empty"};
    const int32_t v = Integer(field, what);
    CheckRange(v, lo, hi, what);
    return v;
}

// An efficiency field back to its caption: blank or "0" is no result; a field
// that is no plain number is read as no result too, so no later save fails on it.
std::string LabelFromFile(std::string_view field, const std::string &sep)
{
    const std::string_view t = KvsTrim(field);
    if (t.empty() || t == "0")
        return {};
    if (t.find_first_not_of("0123456789+-.,eE") != std::string_view::npos)
        return {};
    try {
        (void)FLOATFROMFILE(std::string(field), sep);
    } catch (const TFileValueError &) {
        return {};
    }
    return ReplaceFirst(std::string(field), ".", sep) + " %";
}

void ReadHeader1(std::string_view line, TModel &P)
{
    TFields f(line);
    P.FStartUp.Edit7 = std::string(f.Next());
    P.FStartUp.Edit8 = std::string(f.Next());
    P.NUMCOILSZL = HeaderInteger(f.Next(), "NUMCOILSZL", 0, MAXCOILS);
    P.NUMCOILSAL = HeaderInteger(f.Next(), "NUMCOILSAL", 0, MAXCOILS);
    // A line without the altitude keeps the current one.
    if (f.More())
        P.FStartUp.Edit6 = std::string(f.Next());
}

void ReadHeader2(std::string_view line, TModel &P)
{
    TMainWindow &W = P.FStartUp;
    TFields f(line);
    W.ComboBox1 = HeaderInteger(f.Next(), "ComboBox1", 0, static_cast<int32_t>(kMedia.size()) - 1);
    W.Edit5 = std::string(f.Next());
    W.WWinter = LabelFromFile(f.Next(), P.DEZITRENN);
    W.WSommer = LabelFromFile(f.Next(), P.DEZITRENN);
    W.WEN308 = LabelFromFile(f.Next(), P.DEZITRENN);
    W.WErP = LabelFromFile(f.Next(), P.DEZITRENN);
    W.Edit1 = std::string(f.Next());
    W.Edit2 = std::string(f.Next());
    W.Edit3 = std::string(f.Next());
    W.Edit4 = std::string(f.Next());
    W.SlRechTol = HeaderInteger(f.Next(), "SlRechTol", 1, 6);
    // Older files end here: the class stays as the reset emptied it, the two
    // rating-point outlet temperatures keep their current values.
    W.LbHClass = f.More() ? std::string(KvsTrim(f.Next())) : std::string();
    if (f.More())
        P.RWT525EN = Number(f.Next(), "RWT525EN", P.DEZITRENN);
    if (f.More())
        P.RWT525ERP = Number(f.Next(), "RWT525ERP", P.DEZITRENN);
}

void ReadField(std::string_view v, const TKvsField &field, TEingabeDaten &r, const std::string &sep)
{
    switch (field.Kind) {
    case TKvsKind::Number: r.*field.D = Number(v, field.Name, sep); break;
    case TKvsKind::Integer:
        r.*field.I = Integer(v, field.Name);
        CheckRange(r.*field.I, field.Min, field.Max, field.Name);
        break;
    case TKvsKind::CutNumber: {
        const double x = std::trunc(Number(v, field.Name, sep));
        if (!(x >= field.Min && x <= field.Max))
            throw TLineError{std::string(field.Name) + " outside " + std::to_string(field.Min) + ".." +
                             std::to_string(field.Max) + ": \"" + std::string(v) + "\""};
        r.*field.I = static_cast<int32_t>(x);
        break;
    }
    case TKvsKind::Boolean: r.*field.B = Boolean(v, field.Name); break;
    case TKvsKind::Text: r.*field.S = std::string(v); break;
    }
}

// Fields 1..176 of a coil line into R (which starts as a reset record); the
// fields after the line's end read as the table says.
void ReadCoilFields(TFields &f, TEingabeDaten &r, const std::string &sep)
{
    for (const TKvsField &field : KvsCoilFields()) {
        if (f.More())
            ReadField(f.Next(), field, r, sep);
        else if (field.MissingFrom)
            r.*field.D = r.*field.MissingFrom;
        else
            ReadField(field.Missing, field, r, sep);
    }
}

struct TTagList {
    std::string_view Tag;
    TCoilList TModel::*List;
};

constexpr TTagList TAG_LISTS[] = {
    {"CSW", &TModel::ZLEGARR},       {"EFGCSW", &TModel::EFGZLEGARR}, {"CSWep", &TModel::EPZLEGARR},
    {"CSS", &TModel::SZLEGARR},      {"CSSep", &TModel::SEPZLEGARR},  {"CEW", &TModel::ALEGARR},
    {"EFGCEW", &TModel::EFGALEGARR}, {"CEWep", &TModel::EPALEGARR},   {"CES", &TModel::SALEGARR},
    {"CESep", &TModel::SEPALEGARR},  {"SDRY", &TModel::SDRYZLEGARR},  {"SDRYCE", &TModel::SDRYALEGARR},
};

enum class TLineKind { SzlOpen, SzlClose, WzlOpen, WzlClose, Record, SaveTime, Other };

// The save-time line: [" " | "-"] digit "." digits "E" sign digits.
bool IsSaveTime(std::string_view line)
{
    std::string_view t = KvsTrim(line);
    if (!t.empty() && t[0] == '-')
        t.remove_prefix(1);
    auto digits = [&t]() {
        std::size_t n = 0;
        while (n < t.size() && t[n] >= '0' && t[n] <= '9')
            ++n;
        t.remove_prefix(n);
        return n;
    };
    if (digits() == 0 || t.empty() || t[0] != '.')
        return false;
    t.remove_prefix(1);
    if (digits() == 0 || t.empty() || (t[0] != 'E' && t[0] != 'e'))
        return false;
    t.remove_prefix(1);
    if (t.empty() || (t[0] != '+' && t[0] != '-'))
        return false;
    t.remove_prefix(1);
    return digits() > 0 && t.empty();
}

// Each line is classified by itself, so a coil name holding a marker text
// stays an ordinary field.
TLineKind Classify(std::string_view line)
{
    const std::string_view t = KvsTrim(line);
    if (t == "[SZLONLY]")
        return TLineKind::SzlOpen;
    if (t == "[WZLONLY]")
        return TLineKind::WzlOpen;
    if (t == "[/WZLONLY]")
        return TLineKind::WzlClose;
    if (t.substr(0, 9) == "[/SZLONLY")
        return TLineKind::SzlClose;
    if (line.find('|') != std::string_view::npos)
        return TLineKind::Record;
    return IsSaveTime(line) ? TLineKind::SaveTime : TLineKind::Other;
}

// A line the writer wrote whole: every field ended by its "|", and as many
// fields as some version wrote (KvsWholeLine: 172 without the minimum flow and
// the drying section, 173 without the drying section, 176; more from a later
// version).
// Anything else is a line cut short.
void CheckComplete(std::string_view line)
{
    const std::string_view tail = line.substr(line.rfind('|') + 1);
    TFields f(line);
    f.Next();  // the tag part
    const int fields = f.Count();
    if (!KvsTrim(tail).empty() || !KvsWholeLine(fields))
        throw TLineError{"line cut short after " + std::to_string(fields) + " fields" +
                             (KvsTrim(tail).empty() ? std::string() : " and \"" + std::string(tail) + "\""),
                         TKvsFault::CutShort};
}

// The lines of the six case lists of every counted coil that were read.
using TSeenLines = std::set<std::pair<std::string, int32_t>>;

void ReadRecordLine(std::string_view line, TModel &P, const TEingabeDaten &blank, bool inSzl, bool inWzl,
                    TSeenLines &seen)
{
    CheckComplete(line);
    TFields f(line);
    const std::string_view tagPart = f.Next();
    TEingabeDaten r = blank;
    ReadCoilFields(f, r, P.DEZITRENN);

    const auto open = tagPart.find('[');
    if (open == std::string_view::npos)
        throw TLineError{"no coil number in \"" + std::string(tagPart) + "\""};
    const std::string_view tag = tagPart.substr(0, open);
    const std::string number = ReplaceFirst(std::string(tagPart.substr(open + 1)), "]", "");
    if (KvsTrim(number).empty())
        throw TLineError{"no coil number in \"" + std::string(tagPart) + "\""};
    const int32_t n = Integer(number, "coil number");

    TCoilList *list = nullptr;
    if (inSzl)
        list = &P.SEPZLEGARRZLONLY;
    else if (inWzl)
        list = &P.EPZLEGARRZLONLY;
    else
        for (const TTagList &t : TAG_LISTS)
            if (t.Tag == tag)
                list = &(P.*t.List);
    if (!list)
        return;  // an unknown tag: read, then dropped
    CheckRange(n, 1, MAXCOILS, "coil number");
    (*list)[n] = r;
    if (!inSzl && !inWzl)
        seen.emplace(std::string(tag), n);
}

// Every counted coil has its six lines, in the writer's order; the first
// one missing is named.
void CheckEveryCoilLine(const TModel &P, const TSeenLines &seen)
{
    using TTags = std::array<const char *, 6>;
    static constexpr TTags SUPPLY = {"CSW", "CSWep", "CSS", "CSSep", "EFGCSW", "SDRY"};
    static constexpr TTags EXHAUST = {"CEW", "CEWep", "CES", "CESep", "EFGCEW", "SDRYCE"};
    for (const auto &[tags, count] : {std::pair{SUPPLY, P.NUMCOILSZL}, std::pair{EXHAUST, P.NUMCOILSAL}})
        for (int32_t n = 1; n <= count; ++n)
            for (const char *tag : tags) {
                if (seen.count({tag, n}))
                    continue;
                const std::string line = std::string(tag) + "[" + std::to_string(n) + "]";
                throw TLineError{"the line " + line + " is missing: the file ends before it", TKvsFault::Missing, line};
            }
}

// Reads TEXT into P, whose lists hold reset records.
std::optional<TKvsReadError> Parse(std::string_view text, TModel &P)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    std::size_t i = 0;
    try {
        ReadHeader1(i < lines.size() ? lines[i] : std::string_view{}, P);
        ++i;
        ReadHeader2(i < lines.size() ? lines[i] : std::string_view{}, P);
        ++i;

        const TEingabeDaten blank = P.ZLEGARR[1];  // a reset record
        bool inSzl = false;
        bool inWzl = false;
        TSeenLines seen;
        // The end of what is read: a section left open, or a counted coil
        // without its lines, means the file was cut short.
        auto end = [&]() -> std::optional<TKvsReadError> {
            if (inSzl || inWzl)
                throw TLineError{std::string("the section ") + (inSzl ? "[SZLONLY]" : "[WZLONLY]") +
                                     " is not closed: the file ends inside it",
                                 TKvsFault::CutShort};
            CheckEveryCoilLine(P, seen);
            return std::nullopt;
        };
        for (; i < lines.size(); ++i) {
            switch (Classify(lines[i])) {
            case TLineKind::SzlOpen: inSzl = true; break;
            case TLineKind::SzlClose: inSzl = false; break;
            case TLineKind::WzlOpen: inWzl = true; break;
            case TLineKind::WzlClose: inWzl = false; break;
            case TLineKind::Record: ReadRecordLine(lines[i], P, blank, inSzl, inWzl, seen); break;
            case TLineKind::SaveTime: return end();  // whatever follows is not read
            case TLineKind::Other:
                // An empty or stray line ends the file only when no record follows it.
                for (std::size_t j = i + 1; j < lines.size(); ++j)
                    if (lines[j].find('|') != std::string_view::npos)
                        throw TLineError{KvsTrim(lines[i]).empty() ? "empty line before further records"
                                                                   : "line without \"|\" before further records"};
                return end();
            }
        }
        return end();
    } catch (const TLineError &e) {
        return TKvsReadError{static_cast<int>(i) + 1, e.Reason, e.Fault, e.Missing};
    }
}

// The whole file into TEXT; a failure's cause otherwise.
std::optional<std::string> LoadFile(const std::string &path, std::string &text)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot open " + path + ": " + std::strerror(errno);
    std::optional<std::string> failure;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        failure = "not a regular file: " + path;
    } else {
        char buf[65536];
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = "cannot read " + path + ": " + std::strerror(errno);
                break;
            }
            if (n == 0)
                break;
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > KVS_MAX_FILE_SIZE) {
                failure = "file larger than " + std::to_string(KVS_MAX_FILE_SIZE) + " bytes: " + path;
                break;
            }
        }
    }
    close(fd);
    return failure;
}

// FREAD is true while a read runs, on every path.
class TReadingFlag {
public:
    explicit TReadingFlag(TModel &m) : m_(m) { m_.FREAD = true; }
    ~TReadingFlag() { m_.FREAD = false; }
    TReadingFlag(const TReadingFlag &) = delete;
    TReadingFlag &operator=(const TReadingFlag &) = delete;

private:
    TModel &m_;
};

}  // namespace

std::optional<TKvsReadError> ReadProjectText(TModel &M, std::string_view TEXT)
{
    auto P = std::make_unique<TModel>(M);
    // Every entry of every list is reset, the labels and class texts emptied.
    CLEARCALCS(*P, true, true, true, true, false, true);
    if (auto error = Parse(TEXT, *P))
        return error;
    P->ISANDERS = false;
    M = std::move(*P);
    return std::nullopt;
}

bool FILEREAD(TModel &M, const std::string &DATEINAME, const TProjectFileTexts &TEXTS, TKvsReadError *ERROR)
{
    TReadingFlag reading(M);
    std::optional<TKvsReadError> error;
    std::string text;
    if (auto failure = LoadFile(DATEINAME, text))
        error = TKvsReadError{0, *failure};
    else
        error = ReadProjectText(M, text);
    if (error) {
        if (ERROR)
            *ERROR = *error;
        // A file that cannot be opened names itself in its reason; a file cut
        // short says so in the user's language.
        std::string reason = error->Reason;
        if (error->Fault == TKvsFault::CutShort)
            reason = TEXTS.Abgeschnitten;
        else if (error->Fault == TKvsFault::Missing)
            reason = fillPlaceholder(TEXTS.ZeileFehlt, placeholder::Field, error->Missing);
        std::string message = TEXTS.FehlerLaden;
        message += error->Line > 0 ? "\n" + DATEINAME + "\n" + TEXTS.Zeile + " " + std::to_string(error->Line) +
                                         ": " + reason
                                   : "\n" + reason;
        M.Host->ShowMessage(message);
        return false;
    }
    M.PROJEKTNAME = DATEINAME;
    return true;
}

}  // namespace tw
