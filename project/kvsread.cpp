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

#include "engine/mainwindow.h"
#include "engine/media.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "project/kvsfields.h"
#include "project/kvsfile.h"
#include "project/kvstext.h"
#include "text/file_fields.h"
#include "text/lang.h"
#include "text/placeholders.h"
#include "text/utf8.h"

namespace tw {

namespace {

// A read error of the current line, its reason in the current language.
struct TLineError {
    std::string Reason;
    TKvsFault Fault = TKvsFault::Value;
    std::string Missing = {};
};

// A field that does not read as its kind, before the line it stands in is
// named: what it holds and the range it misses.
struct TFieldError {
    enum TKind { NoNumber, NoInteger, Outside } Kind;
    std::string Name;  // the record's or the main window's name of the field
    std::string Input;
    int64_t Min = 0, Max = 0;
};

std::string L(LangKey key) { return FLang().text(key); }

// Why a field of the line does not read; WHAT names the field in words.
std::string FieldReason(const TFieldError &e, const std::string &what)
{
    const std::string input = UTF8OR1252(e.Input);
    switch (e.Kind) {
    case TFieldError::NoNumber:
        return fillPlaceholders(L(LangKey::DateiKeineZahl), {{placeholder::Field, what}, {placeholder::Input, input}});
    case TFieldError::NoInteger:
        return fillPlaceholders(L(LangKey::DateiKeineGanzeZahl),
                                {{placeholder::Field, what}, {placeholder::Input, input}});
    case TFieldError::Outside: break;
    }
    return fillPlaceholders(L(LangKey::DateiAusserhalb), {{placeholder::Field, what},
                                                          {placeholder::Min, std::to_string(e.Min)},
                                                          {placeholder::Max, std::to_string(e.Max)},
                                                          {placeholder::Input, input}});
}

// The coil and operating case a coil line belongs to, as far as its tag tells.
struct TLineOwner {
    bool Known = false;
    bool Supply = true;
    int32_t Number = 0;
    LangKey Case = LangKey::Winterdaten;
};

std::string CoilWords(const TLineOwner &o)
{
    return fillPlaceholder(L(o.Supply ? LangKey::DateiSpuleZl : LangKey::DateiSpuleAl), placeholder::KvNum,
                           std::to_string(o.Number));
}

// A field of the line in words: "winter inlet air temperature of supply coil 1 (winter data)".
std::string FieldOfLine(const std::string &name, const TLineOwner &o)
{
    if (!o.Known)
        return FILEFIELDWORDS(name);
    return fillPlaceholders(L(LangKey::DateiFeldVon), {{placeholder::Field, FILEFIELDWORDS(name)},
                                                       {placeholder::Coil, CoilWords(o)},
                                                       {placeholder::Case, L(o.Case)}});
}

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

double Number(std::string_view field, const char *name, const std::string &sep)
{
    try {
        return FLOATFROMFILE(std::string(field), sep);
    } catch (const TFileValueError &) {
        throw TFieldError{TFieldError::NoNumber, name, std::string(field)};
    }
}

int32_t Integer(std::string_view field, const char *name)
{
    try {
        return INTFROMFILE(std::string(field));
    } catch (const TFileValueError &) {
        throw TFieldError{TFieldError::NoInteger, name, std::string(field)};
    }
}

bool Boolean(std::string_view field, const char *name)
{
    try {
        return BOOLFROMFILE(std::string(field));
    } catch (const TFileValueError &) {
        throw TFieldError{TFieldError::NoInteger, name, std::string(field)};
    }
}

void CheckRange(double v, int32_t lo, int32_t hi, const char *name, std::string_view field)
{
    if (!(v >= lo && v <= hi))
        throw TFieldError{TFieldError::Outside, name, std::string(field), lo, hi};
}

// A header field that does not read, named in words.
template <typename F>
auto HeaderField(F read) -> decltype(read())
{
    try {
        return read();
    } catch (const TFieldError &e) {
        throw TLineError{FieldReason(e, FILEFIELDWORDS(e.Name))};
    }
}

// A header integer may not be empty.
int32_t HeaderInteger(std::string_view field, const char *name, int32_t lo, int32_t hi)
{
    return HeaderField([&] {
        if (KvsTrim(field).empty())
            throw TFieldError{TFieldError::NoInteger, name, std::string(field)};
        const int32_t v = Integer(field, name);
        CheckRange(v, lo, hi, name, field);
        return v;
    });
}

// An efficiency field back to its caption: blank or "0" is no result, a
// number (either mark as its decimal mark, as older versions wrote it) is
// shown with the window's decimal mark; anything else is refused.
std::string LabelFromFile(std::string_view field, const char *name, const std::string &sep)
{
    const std::string t(KvsTrim(field));
    if (t.empty() || t == "0")
        return {};
    double v = 0.0;
    if (!READINPUTNUMBER(t, v))
        throw TLineError{FieldReason({TFieldError::NoNumber, name, std::string(field)}, FILEFIELDWORDS(name))};
    const std::size_t mark = t.find_first_of(".,");
    if (t.find_first_of("eE") != std::string::npos || mark == std::string::npos)
        return NUMBERTEXT(v, sep) + " %";
    return t.substr(0, mark) + sep + t.substr(mark + 1) + " %";
}

void ReadHeader1(std::string_view line, TModel &P)
{
    TFields f(line);
    P.FStartUp.Edit7 = UTF8OR1252(f.Next());
    P.FStartUp.Edit8 = UTF8OR1252(f.Next());
    P.NUMCOILSZL = HeaderInteger(f.Next(), "NUMCOILSZL", 0, MAXCOILS);
    P.NUMCOILSAL = HeaderInteger(f.Next(), "NUMCOILSAL", 0, MAXCOILS);
    // A line without the altitude has that of a new project.
    P.FStartUp.Edit6 = f.More() ? UTF8OR1252(f.Next()) : STARTALTITUDE(P.DEZITRENN);
}

void ReadHeader2(std::string_view line, TModel &P)
{
    TMainWindow &W = P.FStartUp;
    TFields f(line);
    W.ComboBox1 = HeaderInteger(f.Next(), "ComboBox1", 0, static_cast<int32_t>(kMedia.size()) - 1);
    W.Edit5 = UTF8OR1252(f.Next());
    W.WWinter = LabelFromFile(f.Next(), "WWinter", P.DEZITRENN);
    W.WSommer = LabelFromFile(f.Next(), "WSommer", P.DEZITRENN);
    W.WEN308 = LabelFromFile(f.Next(), "WEN308", P.DEZITRENN);
    W.WErP = LabelFromFile(f.Next(), "WErP", P.DEZITRENN);
    W.Edit1 = UTF8OR1252(f.Next());
    W.Edit2 = UTF8OR1252(f.Next());
    W.Edit3 = UTF8OR1252(f.Next());
    W.Edit4 = UTF8OR1252(f.Next());
    W.SlRechTol = HeaderInteger(f.Next(), "SlRechTol", 1, 6);
    // Older files end here: no class, and the rating-point outlet
    // temperatures of a new project (none).
    W.LbHClass = f.More() ? UTF8OR1252(KvsTrim(f.Next())) : std::string();
    P.RWT525EN = f.More() ? HeaderField([&] { return Number(f.Next(), "RWT525EN", P.DEZITRENN); }) : 0.0;
    P.RWT525ERP = f.More() ? HeaderField([&] { return Number(f.Next(), "RWT525ERP", P.DEZITRENN); }) : 0.0;
}

// The main window's number texts are stored as typed, and older versions
// read either mark as the decimal mark. A text the window reads as another
// number ("1.100" where "." groups digits) is written in its notation.
void KeepHeaderNumbers(TModel &P)
{
    const TNumberNotation window = WINDOWNOTATION(P.DEZITRENN, P.LANGUAGENUM);
    TMainWindow &W = P.FStartUp;
    for (std::string *text : {&W.Edit1, &W.Edit2, &W.Edit3, &W.Edit4, &W.Edit5, &W.Edit6}) {
        double meant = 0.0, shown = 0.0;
        if (READINPUTNUMBER(*text, meant) && !(READINPUTNUMBER(*text, shown, window) && shown == meant))
            *text = NUMBERTEXT(meant, P.DEZITRENN);
    }
}

void ReadField(std::string_view v, const TKvsField &field, TEingabeDaten &r, const std::string &sep)
{
    switch (field.Kind) {
    case TKvsKind::Number: r.*field.D = Number(v, field.Name, sep); break;
    case TKvsKind::Integer:
        r.*field.I = Integer(v, field.Name);
        CheckRange(r.*field.I, field.Min, field.Max, field.Name, v);
        break;
    case TKvsKind::CutNumber: {
        const double x = std::trunc(Number(v, field.Name, sep));
        CheckRange(x, field.Min, field.Max, field.Name, v);
        r.*field.I = static_cast<int32_t>(x);
        break;
    }
    case TKvsKind::Boolean: r.*field.B = Boolean(v, field.Name); break;
    case TKvsKind::Text: r.*field.S = UTF8OR1252(v); break;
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
    bool Supply;
    LangKey Case;
};

constexpr TTagList TAG_LISTS[] = {
    {"CSW", &TModel::ZLEGARR, true, LangKey::Winterdaten},
    {"EFGCSW", &TModel::EFGZLEGARR, true, LangKey::WinterDatenEFG},
    {"CSWep", &TModel::EPZLEGARR, true, LangKey::WinterdatenMitEnergie},
    {"CSS", &TModel::SZLEGARR, true, LangKey::Sommerdaten},
    {"CSSep", &TModel::SEPZLEGARR, true, LangKey::SommerdatenMitEnergie},
    {"CEW", &TModel::ALEGARR, false, LangKey::Winterdaten},
    {"EFGCEW", &TModel::EFGALEGARR, false, LangKey::WinterDatenEFG},
    {"CEWep", &TModel::EPALEGARR, false, LangKey::WinterdatenMitEnergie},
    {"CES", &TModel::SALEGARR, false, LangKey::Sommerdaten},
    {"CESep", &TModel::SEPALEGARR, false, LangKey::SommerdatenMitEnergie},
    {"SDRY", &TModel::SDRYZLEGARR, true, LangKey::SommerdatenNacherhitzer},
    {"SDRYCE", &TModel::SDRYALEGARR, false, LangKey::SommerdatenNacherhitzer},
};

const TTagList *TagList(std::string_view tag)
{
    for (const TTagList &t : TAG_LISTS)
        if (t.Tag == tag)
            return &t;
    return nullptr;
}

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

// The fields of a coil line that the writer wrote whole: every field ended by
// its "|", and as many fields as some version wrote (KvsWholeLine: 172
// without the minimum flow and the drying section, 173 without the drying
// section, 176; more from a later version). Anything else is a line cut short.
int WholeFieldCount(std::string_view line)
{
    const std::string_view tail = line.substr(line.rfind('|') + 1);
    TFields f(line);
    f.Next();  // the tag part
    const int fields = f.Count();
    if (!KvsTrim(tail).empty() || !KvsWholeLine(fields))
        throw TLineError{L(LangKey::DateiAbgeschnitten), TKvsFault::CutShort};
    return fields;
}

// What is known of the lines read so far.
struct TReadState {
    bool InSzl = false, InWzl = false;
    // The lines of the six case lists of every counted coil that were read.
    std::set<std::pair<std::string, int32_t>> Seen;
    // The fields of the last case line, and whether every case line held all
    // 176 fields (a file of the current format, which ends with its save time).
    int LastFields = 0;
    bool Current = true;
};

// The coil number of a line's tag part "CSW[3]".
int32_t TagNumber(std::string_view tagPart)
{
    const auto open = tagPart.find('[');
    const std::string number =
        open == std::string_view::npos ? std::string() : ReplaceFirst(std::string(tagPart.substr(open + 1)), "]", "");
    if (KvsTrim(number).empty())
        throw TLineError{fillPlaceholder(L(LangKey::DateiOhneNummer), placeholder::Input, UTF8OR1252(tagPart))};
    try {
        return Integer(number, "COILNUMBER");
    } catch (const TFieldError &e) {
        throw TLineError{FieldReason(e, FILEFIELDWORDS(e.Name))};
    }
}

void ReadRecordLine(std::string_view line, TModel &P, const TEingabeDaten &blank, TReadState &state)
{
    const int fields = WholeFieldCount(line);
    TFields f(line);
    const std::string_view tagPart = f.Next();
    const std::string_view tag = tagPart.substr(0, tagPart.find('['));
    const int32_t n = TagNumber(tagPart);
    const TTagList *caseList = TagList(tag);
    TLineOwner owner;
    if (state.InSzl || state.InWzl)
        owner = {true, true, n, state.InSzl ? LangKey::DSommerEPwoAbluft : LangKey::DWinterEPwoAbluft};
    else if (caseList)
        owner = {true, caseList->Supply, n, caseList->Case};
    TEingabeDaten r = blank;
    try {
        ReadCoilFields(f, r, P.DEZITRENN);
    } catch (const TFieldError &e) {
        throw TLineError{FieldReason(e, FieldOfLine(e.Name, owner))};
    }
    TCoilList *list = state.InSzl   ? &P.SEPZLEGARRZLONLY
                      : state.InWzl ? &P.EPZLEGARRZLONLY
                      : caseList    ? &(P.*caseList->List)
                                    : nullptr;
    if (!list)
        return;  // an unknown tag: read, then dropped
    try {
        CheckRange(n, 1, MAXCOILS, "COILNUMBER", std::to_string(n));
    } catch (const TFieldError &e) {
        throw TLineError{FieldReason(e, FILEFIELDWORDS(e.Name))};
    }
    (*list)[n] = r;
    if (state.InSzl || state.InWzl)
        return;
    // A case line shorter than the one before it was cut at a field's end.
    if (fields < state.LastFields)
        throw TLineError{L(LangKey::DateiZeileKuerzer), TKvsFault::CutShort};
    state.LastFields = fields;
    state.Current = state.Current && fields >= KVS_COIL_FIELDS;
    state.Seen.emplace(std::string(tag), n);
}

// Every counted coil has its six lines, in the writer's order; the first
// one missing is named.
void CheckEveryCoilLine(const TModel &P, const TReadState &state)
{
    using TTags = std::array<const char *, 6>;
    static constexpr TTags SUPPLY = {"CSW", "CSWep", "CSS", "CSSep", "EFGCSW", "SDRY"};
    static constexpr TTags EXHAUST = {"CEW", "CEWep", "CES", "CESep", "EFGCEW", "SDRYCE"};
    for (const auto &[tags, count] : {std::pair{SUPPLY, P.NUMCOILSZL}, std::pair{EXHAUST, P.NUMCOILSAL}})
        for (int32_t n = 1; n <= count; ++n)
            for (const char *tag : tags) {
                if (state.Seen.count({tag, n}))
                    continue;
                const TTagList &t = *TagList(tag);
                const TLineOwner owner{true, t.Supply, n, t.Case};
                throw TLineError{fillPlaceholders(L(LangKey::DateiZeileFehlt), {{placeholder::Coil, CoilWords(owner)},
                                                                               {placeholder::Case, L(t.Case)}}),
                                 TKvsFault::Missing, std::string(tag) + "[" + std::to_string(n) + "]"};
            }
}

// The end of what is read: a section left open, a counted coil without its
// lines, or a file of the current format without its save-time line means
// the file was cut short.
void CheckEnd(const TModel &P, const TReadState &state, bool saveTime)
{
    if (state.InSzl || state.InWzl)
        throw TLineError{fillPlaceholder(L(LangKey::DateiAbschnittOffen), placeholder::Case,
                                         L(state.InSzl ? LangKey::DSommerEPwoAbluft : LangKey::DWinterEPwoAbluft)),
                         TKvsFault::CutShort};
    CheckEveryCoilLine(P, state);
    if (!saveTime && state.Current && state.LastFields > 0)
        throw TLineError{L(LangKey::DateiOhneSpeicherzeit), TKvsFault::CutShort};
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
        KeepHeaderNumbers(P);

        const TEingabeDaten blank = P.ZLEGARR[1];  // a reset record
        TReadState state;
        for (; i < lines.size(); ++i) {
            const TLineKind kind = Classify(lines[i]);
            if (kind == TLineKind::SaveTime || kind == TLineKind::Other)
                break;
            switch (kind) {
            case TLineKind::SzlOpen: state.InSzl = true; break;
            case TLineKind::SzlClose: state.InSzl = false; break;
            case TLineKind::WzlOpen: state.InWzl = true; break;
            case TLineKind::WzlClose: state.InWzl = false; break;
            default: ReadRecordLine(lines[i], P, blank, state); break;
            }
        }
        // An empty or stray line ends the file only when no record follows it;
        // whatever follows the save-time line is not read.
        const bool saveTime = i < lines.size() && Classify(lines[i]) == TLineKind::SaveTime;
        if (i < lines.size() && !saveTime)
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                if (lines[j].find('|') != std::string_view::npos)
                    throw TLineError{KvsTrim(lines[i]).empty()
                                         ? L(LangKey::DateiLeerzeile)
                                         : fillPlaceholder(L(LangKey::DateiOhneTrenner), placeholder::Input,
                                                           UTF8OR1252(KvsTrim(lines[i])))};
        // What is missing at the end is told at the line where it would stand.
        CheckEnd(P, state, saveTime);
        return std::nullopt;
    } catch (const TLineError &e) {
        return TKvsReadError{static_cast<int>(i) + 1, e.Reason, e.Fault, e.Missing};
    }
}

// The whole file into TEXT; a failure's cause otherwise.
std::optional<std::string> LoadFile(const std::string &path, std::string &text)
{
    auto unreadable = [](const std::string &why) {
        return fillPlaceholder(L(LangKey::DateiNichtLesbar), placeholder::Reason, why);
    };
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(std::strerror(errno));
    std::optional<std::string> failure;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        failure = unreadable(std::strerror(S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
    } else {
        char buf[65536];
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failure = unreadable(std::strerror(errno));
                break;
            }
            if (n == 0)
                break;
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > KVS_MAX_FILE_SIZE) {
                failure = fillPlaceholder(L(LangKey::DateiZuGross), placeholder::Max,
                                          std::to_string(KVS_MAX_FILE_SIZE >> 20));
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
        // The file by its name, the line at fault by its number, and why.
        std::string message = TEXTS.FehlerLaden + "\n" + DATEINAME + "\n";
        if (error->Line > 0)
            message += L(LangKey::FehlerZeile) + " " + std::to_string(error->Line) + ": ";
        M.Host->ShowMessage(message + error->Reason);
        return false;
    }
    M.PROJEKTNAME = DATEINAME;
    return true;
}

}  // namespace tw
