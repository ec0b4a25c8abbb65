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
                EXPECT_NE(error->Reason.find("CSW[1] is missing"), std::string::npos) << error->Reason;
            } else if (error->Reason.find("is missing") == std::string::npos) {
                EXPECT_EQ(error->Line, lineOfCut);
                EXPECT_NE(error->Reason.find("cut short"), std::string::npos) << error->Reason;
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

}  // namespace
}  // namespace tw::reference
