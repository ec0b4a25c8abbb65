/*
 * Builds the models, scratch folders and texts that the project-file tests work with. FillProject
 * starts from SetStartWindow, then fills the coil records through the table KvsCoilFields, so what
 * it stores follows that table. Nothing is random: the same arguments and decimal separator give
 * the same values. On the text side, ReadFile and WriteFile pass bytes unchanged, CrLfLines cuts a
 * text into lines and Items cuts a line into fields.
 */
#include "tests/project/kvs_support.h"

#include <cstdlib>
#include <limits>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include <filesystem>

#include "project/kvsfields.h"
#include "tests/media_positions.h"

namespace tw::kvstest {

namespace {

// Gives every stored field of R a value derived from its list, coil and field.
void FillRecord(TEingabeDaten &r, int list, int coil, bool exact)
{
    const auto &fields = KvsCoilFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const TKvsField &f = fields[k];
        // Seeds stay distinct with at most 200 table entries and five coils a list: coil 5 of list
        // 1 ends by 2199, coil 1 of list 2 starts at 2200.
        const int seed = list * 1000 + coil * 200 + static_cast<int>(k);
        switch (f.Kind) {
        case TKvsKind::Number:
            // Quarters are exact in binary (seed 1200 gives -0.5); sevenths fill the whole
            // mantissa, so lost digits show.
            r.*f.D = exact ? seed * 0.25 - 300.5 : seed / 7.0 - 1e-7 * seed;
            break;
        case TKvsKind::Integer:
        case TKvsKind::CutNumber:
            if (f.Min == std::numeric_limits<int32_t>::min())
                r.*f.I = seed * ((k % 2) ? -1 : 1);
            else
                r.*f.I = f.Min + seed % (f.Max - f.Min + 1);
            break;
        case TKvsKind::Boolean: r.*f.B = (seed % 3) != 0; break;
        case TKvsKind::Text:
            // The text must not contain "|", which would end the field.
            r.*f.S = std::string(f.Name) + " " + std::to_string(seed) + " Büro [SZLONLY] ; \"q\"";
            break;
        }
    }
    // Not stored: a read gives the reset values.
    r.EFGMEDON = 0.0;
    r.EFGMEDOFF = 0.0;
    r.TOBFLAECH = 9999.0;
    // Set after the loop so that it replaces any value the table gave this member.
    r.TAUSCHER1 = "P" + std::to_string(list) + "-" + std::to_string(coil);
}

}  // namespace

void SetStartWindow(TModel &m)
{
    TMainWindow &w = m.FStartUp;
    w.Edit7.clear();
    w.Edit8.clear();
    w.Edit6 = "0";
    w.Edit5 = "30";
    w.Edit1 = "20";
    w.Edit2 = "40";
    w.Edit3 = "20";
    w.Edit4 = "40";
    w.ComboBox1 = positions::Of("SE");
    w.SlRechTol = 3;
    w.WWinter = w.WSommer = w.WEN308 = w.WErP = w.LbHClass = "";
}

// Set DEZITRENN before the call, as the window texts are written with it. Records beyond nzl and
// nal keep what they held.
void FillProject(TModel &m, int nzl, int nal, bool exact)
{
    SetStartWindow(m);
    TMainWindow &w = m.FStartUp;
    w.Edit7 = "Büro Nord";
    w.Edit8 = "Halle 3, Lüftung";
    w.Edit6 = "250";
    w.ComboBox1 = positions::Of("SP");
    w.Edit5 = m.DEZITRENN == "," ? "33,5" : "33.5";
    w.WWinter = m.DEZITRENN == "," ? "68,4 %" : "68.4 %";
    w.WSommer = "61 %";
    w.WEN308 = m.DEZITRENN == "," ? "70,2 %" : "70.2 %";
    w.WErP = "69 %";
    w.Edit1 = "21";
    w.Edit2 = "45";
    w.Edit3 = "22";
    w.Edit4 = "50";
    w.SlRechTol = 4;
    w.LbHClass = "H2";
    m.RWT525EN = 17.3;
    m.RWT525ERP = -2.3;
    m.NUMCOILSZL = nzl;
    m.NUMCOILSAL = nal;
    // The loop relies on this order: positions 0 to 5 and 12 to 13 take nzl records, 6 to 11 take
    // nal. The position also enters the seed.
    TCoilList *lists[] = {&m.ZLEGARR,   &m.EPZLEGARR,  &m.SZLEGARR,  &m.SEPZLEGARR,  &m.EFGZLEGARR,
                          &m.SDRYZLEGARR, &m.ALEGARR,  &m.EPALEGARR, &m.SALEGARR,    &m.SEPALEGARR,
                          &m.EFGALEGARR,  &m.SDRYALEGARR, &m.SEPZLEGARRZLONLY, &m.EPZLEGARRZLONLY};
    for (int l = 0; l < 14; ++l) {
        const int count = (l >= 6 && l < 12) ? nal : nzl;
        for (int n = 1; n <= count; ++n)
            FillRecord((*lists[l])[n], l + 1, n, exact);
    }
}

TScratchDir::TScratchDir()
{
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvstest.XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
}

TScratchDir::~TScratchDir()
{
    // The error_code overloads keep the destructor from throwing. Owner rights are restored first,
    // since a folder without them cannot be emptied.
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
}

std::vector<std::string> TScratchDir::Entries() const
{
    // The order of directory entries is unspecified; callers must not rely on it.
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    return names;
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    // An empty file sets the failbit of s here, yet str() still returns "".
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string &path, const std::string &data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string FixturePath(const std::string &name)
{
    // The fixtures sit beside this file; the build passes an absolute path
    // (a compiler cache may make __FILE__ relative to the build folder).
    return (std::filesystem::path(TARNWELL_TEST_DATA) / ".." / "project" / "data" / name).string();
}

// A lone CR or LF stays inside its line. "a\r\n\r\nb" gives "a", "" and "b"; a final CR LF adds no
// empty line.
std::vector<std::string> CrLfLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Empty fields are kept, so indexes match field numbers; text after the last bar is dropped:
// "CSW[1]||x" gives "CSW[1]" and "".
std::vector<std::string> Items(const std::string &line)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (auto bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        items.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    return items;
}

}  // namespace tw::kvstest
