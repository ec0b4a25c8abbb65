// The committed reference projects are what their builders write. With
// TARNWELL_WRITE_REFERENCE=1 in the environment the files are (re)written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace tw::reference
