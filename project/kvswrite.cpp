// The ".KVS" writer: the whole text is built in memory first, so nothing is
// written unless every line could be formed, then the file is replaced whole.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/mainwindow.h"
#include "engine/numtext.h"
#include "project/atomicfile.h"
#include "project/kvsfields.h"
#include "project/kvsfile.h"
#include "project/kvstext.h"

namespace tw {

namespace {

constexpr const char *EOL = "\r\n";

// Texts are stored unquoted: a "|" or a line break would break the line apart.
const std::string &Storable(const std::string &text, const char *what)
{
    if (text.find_first_of("|\r\n") != std::string::npos)
        throw TKvsSaveError(std::string(what) + " contains \"|\" or a line break: " + text);
    return text;
}

void Add(std::string &line, std::string_view field)
{
    line += field;
    line += '|';
}

// An efficiency caption such as "68,4 %" as a file number ("68.4"); blank is "0".
std::string LabelToFile(const std::string &caption, const std::string &sep, const char *what)
{
    const std::string text = ReplaceFirst(caption, " %", "");
    if (KvsTrim(text).empty())
        return "0";
    try {
        return FLOATTOFILE(FLOATFROMFILE(text, sep));
    } catch (const TFileValueError &) {
        throw TKvsSaveError(std::string(what) + " is not a number: " + caption);
    }
}

// Int(10 v + 0.5) / 10 with Int cutting toward zero. A value that already has
// one decimal is kept: the rule alone would raise a negative one by 0.1 on
// every save (-2.3 to -2.2).
double OneDecimal(double v)
{
    const double tenths = 10.0 * v;
    const double whole = std::round(tenths);
    if (std::fabs(tenths - whole) <= 1e-9 * std::max(1.0, std::fabs(tenths)))
        return whole / 10.0;
    return std::trunc(tenths + 0.5) / 10.0;
}

void AddCoilLine(std::string &out, const char *tag, int n, const TEingabeDaten &r, int fieldCount)
{
    std::string line = std::string(tag) + "[" + std::to_string(n) + "]|";
    const auto &fields = KvsCoilFields();
    for (int k = 0; k < fieldCount; ++k) {
        const TKvsField &f = fields[static_cast<std::size_t>(k)];
        switch (f.Kind) {
        case TKvsKind::Number: Add(line, FLOATTOFILE(r.*f.D)); break;
        case TKvsKind::Integer:
        case TKvsKind::CutNumber: Add(line, std::to_string(r.*f.I)); break;
        case TKvsKind::Boolean: Add(line, r.*f.B ? "1" : "0"); break;
        case TKvsKind::Text: Add(line, Storable(r.*f.S, f.Name)); break;
        }
    }
    out += line;
    out += EOL;
}

void CheckCount(int32_t count, const char *what)
{
    if (count < 0 || count > MAXCOILS)
        throw TKvsSaveError(std::string(what) + " outside 0..32: " + std::to_string(count));
}

struct TCaseTag {
    const char *Tag;
    TCoilList TModel::*List;
};

constexpr TCaseTag SUPPLY_TAGS[] = {
    {"CSW", &TModel::ZLEGARR},    {"CSWep", &TModel::EPZLEGARR},   {"CSS", &TModel::SZLEGARR},
    {"CSSep", &TModel::SEPZLEGARR}, {"EFGCSW", &TModel::EFGZLEGARR}, {"SDRY", &TModel::SDRYZLEGARR},
};
constexpr TCaseTag EXHAUST_TAGS[] = {
    {"CEW", &TModel::ALEGARR},    {"CEWep", &TModel::EPALEGARR},   {"CES", &TModel::SALEGARR},
    {"CESep", &TModel::SEPALEGARR}, {"EFGCEW", &TModel::EFGALEGARR}, {"SDRYCE", &TModel::SDRYALEGARR},
};

// A supply-only section: only coils whose record there has a designation.
void AddZlOnlySection(std::string &out, const TModel &M, const TCoilList &list, const char *open,
                      const char *tag, const char *close)
{
    bool any = false;
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        any = any || !list[n].TAUSCHER1.empty();
    if (!any)
        return;
    out += open;
    out += EOL;
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        if (!list[n].TAUSCHER1.empty())
            AddCoilLine(out, tag, n, list[n], KVS_ZLONLY_FIELDS);
    out += close;
    out += EOL;
}

}  // namespace

std::string FormatSaveTime(double DAYS)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, DAYS, std::chars_format::scientific, 16);
    std::string mantissa(buf, res.ptr);  // "4.6373093750000000e+04"
    const auto e = mantissa.find('e');
    std::string exponent = mantissa.substr(e + 2);
    const char sign = mantissa[e + 1];
    mantissa.resize(e);
    while (exponent.size() < 3)
        exponent.insert(0, "0");
    if (mantissa[0] != '-')
        mantissa.insert(0, " ");
    return mantissa + "E" + sign + exponent;
}

double NowAsDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The local wall-clock time counted as if it were UTC gives local days.
    const std::time_t wall = timegm(&local);
    return static_cast<double>(wall) / 86400.0 + 25569.0;  // 1970-01-01 is day 25569
}

std::string BuildProjectText(const TModel &M, double SAVETIME)
{
    CheckCount(M.NUMCOILSZL, "NUMCOILSZL");
    CheckCount(M.NUMCOILSAL, "NUMCOILSAL");
    const TMainWindow &W = M.FStartUp;
    auto trimmed = [](const std::string &s, const char *what) {
        return Storable(std::string(KvsTrim(s)), what);
    };
    // The main window's numbers are stored as typed, but where a reader
    // would take another number than the window ("10,000" with "," grouping
    // digits) without the grouping.
    const TNumberNotation window = WINDOWNOTATION(M.DEZITRENN, M.LANGUAGENUM);
    auto number = [&](const std::string &s, const char *what) {
        double meant = 0.0, read = 0.0;
        if (READINPUTNUMBER(s, meant, window) && !(READINPUTNUMBER(s, read) && read == meant))
            return ENTRYTEXT(s, window);
        return trimmed(s, what);
    };

    std::string out;
    std::string line;
    Add(line, trimmed(W.Edit7, "Edit7"));
    Add(line, trimmed(W.Edit8, "Edit8"));
    Add(line, std::to_string(M.NUMCOILSZL));
    Add(line, std::to_string(M.NUMCOILSAL));
    Add(line, number(W.Edit6, "Edit6"));
    out += line + EOL;

    line.clear();
    Add(line, std::to_string(W.ComboBox1));
    Add(line, number(W.Edit5, "Edit5"));
    Add(line, LabelToFile(W.WWinter, M.DEZITRENN, "WWinter"));
    Add(line, LabelToFile(W.WSommer, M.DEZITRENN, "WSommer"));
    Add(line, LabelToFile(W.WEN308, M.DEZITRENN, "WEN308"));
    Add(line, LabelToFile(W.WErP, M.DEZITRENN, "WErP"));
    Add(line, number(W.Edit1, "Edit1"));
    Add(line, number(W.Edit2, "Edit2"));
    Add(line, number(W.Edit3, "Edit3"));
    Add(line, number(W.Edit4, "Edit4"));
    Add(line, std::to_string(W.SlRechTol));
    Add(line, trimmed(W.LbHClass, "LbHClass"));
    Add(line, FLOATTOFILE(OneDecimal(M.RWT525EN)));
    Add(line, FLOATTOFILE(OneDecimal(M.RWT525ERP)));
    out += line + EOL;

    // Each record keeps its own area reserve FAKTFLACHRES as it stands: the
    // global factor is what the last coil calculated left behind, and a
    // factor written through it would come back as another number.
    for (int n = 1; n <= M.NUMCOILSZL; ++n)
        for (const TCaseTag &t : SUPPLY_TAGS)
            AddCoilLine(out, t.Tag, n, (M.*t.List)[n], KVS_COIL_FIELDS);
    for (int n = 1; n <= M.NUMCOILSAL; ++n)
        for (const TCaseTag &t : EXHAUST_TAGS)
            AddCoilLine(out, t.Tag, n, (M.*t.List)[n], KVS_COIL_FIELDS);

    AddZlOnlySection(out, M, M.SEPZLEGARRZLONLY, "[SZLONLY]", "SZlwoAL", "[/SZLONLY]");
    AddZlOnlySection(out, M, M.EPZLEGARRZLONLY, "[WZLONLY]", "WZlwoAL", "[/WZLONLY]");

    out += FormatSaveTime(SAVETIME);
    out += EOL;
    return out;
}

bool FILESAVE(TModel &M, const std::string &DATEINAME, const TProjectFileTexts &TEXTS, std::string *ERROR)
{
    std::string error;
    if (DATEINAME.empty()) {
        error = "no file name";
    } else {
        try {
            error = WriteFileAtomically(DATEINAME, BuildProjectText(M, NowAsDateTime()));
        } catch (const TKvsSaveError &e) {
            error = e.what();
        }
    }
    if (ERROR)
        *ERROR = error;
    if (!error.empty()) {
        if (!TEXTS.FehlerSpeichern.empty())
            M.Host->ShowMessage(TEXTS.FehlerSpeichern);
        return false;
    }
    M.ISANDERS = false;
    return true;
}

}  // namespace tw
