// The committed reference projects are what their builders write. With
// TARNWELL_WRITE_REFERENCE=1 in the environment the files are (re)written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/mainwindow.h"
#include "project/kvsfile.h"
#include "tests/e2e/project_generator.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

std::string Slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ReferenceFiles, AreWhatTheirBuildersWrite)
{
    const char *write = std::getenv("TARNWELL_WRITE_REFERENCE");
    for (const TReferenceProject &p : ReferenceProjects()) {
        SCOPED_TRACE(p.File);
        const std::string text = ReferenceProjectText(p.File);
        if (write && std::string(write) == "1") {
            std::ofstream out(ReferencePath(p.File), std::ios::binary | std::ios::trunc);
            out << text;
            ASSERT_TRUE(out.good());
        }
        EXPECT_EQ(Slurp(ReferencePath(p.File)), text)
            << "rebuild with TARNWELL_WRITE_REFERENCE=1 ./test_e2e --gtest_filter=ReferenceFiles.*";
    }
}

// Every project file of tests/data reads whole and writes back as it was,
// but for its save time; cut after its two header lines or at 3,000 bytes it
// is refused, naming the line, and the project in memory stays as it was.
TEST(ReferenceFiles, ReadWholeOrRefusedWhenCutShort)
{
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(ReferencePath(""))) {
        if (entry.path().extension() != ".KVS")
            continue;
        ++files;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::string text = Slurp(entry.path().string());
        TModel m;
        ASSERT_FALSE(ReadProjectText(m, text));
        const std::string written = BuildProjectText(m, 0.0);
        EXPECT_EQ(written.substr(0, written.rfind("\r\n", written.size() - 3)),
                  text.substr(0, text.rfind("\r\n", text.size() - 3)));
        ASSERT_GT(m.NUMCOILSZL, 0);

        const std::size_t headerEnd = text.find("\r\n", text.find("\r\n") + 2) + 2;
        for (const std::size_t cut : {headerEnd, std::size_t{3000}}) {
            TModel before;
            FORMCREATE(before, ".", false);
            before.NUMCOILSZL = 1;
            before.ZLEGARR[1].COILNAME = "open project";
            TModel other = before;
            const auto error = ReadProjectText(other, text.substr(0, cut));
            ASSERT_TRUE(error) << "cut at " << cut;
            // The line the cut runs through, or, where it falls at a line's
            // end, the first line missing after it.
            const auto lineOfCut = static_cast<int>(std::count(text.begin(), text.begin() + cut, '\n')) + 1;
            if (cut == headerEnd) {
                EXPECT_EQ(error->Line, 3);
                EXPECT_EQ(error->Missing, "CSW[1]") << error->Reason;
            } else if (error->Fault != TKvsFault::Missing) {
                EXPECT_EQ(error->Line, lineOfCut);
                EXPECT_EQ(error->Fault, TKvsFault::CutShort) << error->Reason;
            } else {
                // (A cut between CR and LF ends the line before the LF.)
                EXPECT_GE(error->Line, lineOfCut) << error->Reason;
                EXPECT_LE(error->Line, lineOfCut + 1) << error->Reason;
            }
            EXPECT_EQ(BuildProjectText(other, 0.0), BuildProjectText(before, 0.0));
        }
    }
    EXPECT_GE(files, 10);
}

struct TProjectFile {
    std::string Name, Text;
    bool Written;  // by the program's writer, as it writes today
};

// The project files a test opens: the reference projects and the generated
// ones (written by the program), the small fixtures of the reader's tests
// and, where present, the shared projects; the files a reader refuses on
// purpose are left out.
std::vector<TProjectFile> ProjectFiles()
{
    std::vector<TProjectFile> files;
    const std::filesystem::path data = ReferencePath("");
    for (const std::filesystem::path &dir : {data, data / ".." / "project" / "data",
                                             std::filesystem::path("/work/shared/data/projects")}) {
        if (!std::filesystem::is_directory(dir))
            continue;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".KVS" && entry.path().stem().string().rfind("cut-", 0) != 0)
                files.push_back({entry.path().filename().string(), Slurp(entry.path().string()), dir == data});
    }
    for (uint32_t seed = 1; seed <= 200; ++seed)
        files.push_back({"seed " + std::to_string(seed), GenerateProject(seed).Text, true});
    return files;
}

// Every reference, shared and generated project opened, saved and opened
// again keeps every value: the second save writes the first one's bytes, in
// an English window with "." decimals and in a German one with "," decimals,
// and a file the program wrote is saved as it was, save time apart.
TEST(ProjectFiles, OpenSaveOpenKeepsEveryValue)
{
    const auto files = ProjectFiles();
    ASSERT_GE(files.size(), 210u);
    const auto withoutTime = [](const std::string &text) { return text.substr(0, text.rfind("\r\n", text.size() - 3)); };
    for (const TProjectFile &file : files) {
        SCOPED_TRACE(file.Name);
        for (const auto &[sep, language] : {std::pair{".", 3}, std::pair{",", 1}}) {
            TModel first;
            FORMCREATE(first, sep, false);
            first.LANGUAGENUM = language;
            ASSERT_FALSE(ReadProjectText(first, file.Text));
            const std::string saved = BuildProjectText(first, 0.0);
            TModel second;
            FORMCREATE(second, sep, false);
            second.LANGUAGENUM = language;
            ASSERT_FALSE(ReadProjectText(second, saved));
            EXPECT_TRUE(BuildProjectText(second, 0.0) == saved) << sep;
            if (file.Written) {
                EXPECT_TRUE(withoutTime(saved) == withoutTime(file.Text)) << sep;
            }
        }
    }
}

}  // namespace
}  // namespace tw::reference
