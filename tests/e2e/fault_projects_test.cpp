// Valid projects that once ran away, kept unbalanced results or ended
// without a word: each case named here now ends with results that pass the
// invariants, or with no results and a message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/e2e/case_probe.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

std::string Text(const std::string &file)
{
    std::ifstream in(ReferencePath(file), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FaultProjects, CasesBalanceOrSayWhy)
{
    struct Case {
        const char *file;
        TCaseBox box;
    };
    const Case cases[] = {
        // 1 supply coil against 5 exhaust coils of ten times its air: ran 50 s.
        {"slow-winter-unequal-air.KVS", TCaseBox::CbClWinter},
        // "Impossible ..." yet every coil kept a designation.
        {"coldfeed-impossible-kept.KVS", TCaseBox::CbClSommerEP},
        // No designation and no message.
        {"coldfeed-silent.KVS", TCaseBox::CbClSommerEP},
        // Results kept with the loop open by 12-15 %.
        {"heatfeed-open-balance.KVS", TCaseBox::CbClSommerEP},
        // Its heat feed left the loop warmer than the exhaust air.
        {"heatfeed-open-balance.KVS", TCaseBox::CbClWinterEP},
        {"drying-open-balance.KVS", TCaseBox::CbClSommerDrying},
        // A summer coil error kept the drivers' writes without designations.
        {"drying-open-balance.KVS", TCaseBox::CbClSommer},
    };
    for (const Case &c : cases) {
        const TCaseProbe p = ProbeCase(Text(c.file), c.box, 60.0);
        SCOPED_TRACE(std::string(c.file) + " " + p.Case);
        EXPECT_TRUE(FailureKinds(p).empty());
        for (const std::string &f : p.Findings)
            ADD_FAILURE() << f;
        EXPECT_TRUE(p.Calculated || !p.Messages.empty());
    }
}

}  // namespace
}  // namespace tw::reference
