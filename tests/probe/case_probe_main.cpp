// Calculates the operating cases of projects one at a time, headless, and
// prints per case: time, balance cycles, coil solves, whether results were
// kept, the messages and the broken invariants.
//
//   tarnwell_caseprobe [-t SECONDS] FILE.KVS [CASE ...]
//   tarnwell_caseprobe [-t SECONDS] --seeds FIRST COUNT
//   tarnwell_caseprobe --write SEED FILE.KVS
//
// CASE is one of EN308 ErP winter winter-feed winter-feed-supply summer
// summer-feed drying (all when none is given). With --seeds the generated
// projects FIRST .. FIRST + COUNT - 1 run with the cases they tick, and the
// failures are counted by kind.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/case_probe.h"
#include "tests/e2e/project_generator.h"

using namespace tw;
using namespace tw::reference;

namespace {

void Print(const TCaseProbe &p, bool all)
{
    const std::vector<std::string> kinds = FailureKinds(p);
    if (!all && kinds.empty())
        return;
    std::string k;
    for (const std::string &s : kinds)
        k += " [" + s + "]";
    std::printf("  %-20s %7.2f s %5lld cycles %8lld solves %s%s\n", p.Case.c_str(), p.Seconds,
                static_cast<long long>(p.Cycles), static_cast<long long>(p.Solves),
                p.Calculated ? "results" : "no results", k.c_str());
    for (const std::string &m : p.Messages)
        std::printf("      message: %s\n", m.c_str());
    for (std::size_t i = 0; i < p.Findings.size() && i < 6; ++i)
        std::printf("      finding: %s\n", p.Findings[i].c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    double limit = 20.0;
    int i = 1;
    if (i + 1 < argc && std::string(argv[i]) == "-t") {
        limit = std::atof(argv[i + 1]);
        i += 2;
    }
    if (i + 2 < argc && std::string(argv[i]) == "--seeds") {
        const long first = std::atol(argv[i + 1]), count = std::atol(argv[i + 2]);
        std::map<std::string, int> byKind;
        int failedProjects = 0;
        double slowest = 0.0;
        for (long s = first; s < first + count; ++s) {
            const TGeneratedProject g = GenerateProject(static_cast<uint32_t>(s));
            std::printf("%s\n", g.Summary.c_str());
            bool failed = false;
            for (TCaseBox b : g.Cases) {
                const TCaseProbe p = ProbeCase(g.Text, b, limit);
                slowest = std::max(slowest, p.Seconds);
                for (const std::string &k : FailureKinds(p)) {
                    ++byKind[k];
                    failed = true;
                }
                Print(p, false);
            }
            failedProjects += failed;
        }
        std::printf("\n%d of %ld projects failed; slowest case %.2f s\n", failedProjects, count, slowest);
        for (const auto &[k, n] : byKind)
            std::printf("  %-14s %d cases\n", k.c_str(), n);
        return failedProjects == 0 ? 0 : 1;
    }
    if (i + 2 < argc && std::string(argv[i]) == "--write") {
        // The generated project SEED as a project file, to probe it case by case.
        std::ofstream out(argv[i + 2], std::ios::binary);
        out << GenerateProject(static_cast<uint32_t>(std::atol(argv[i + 1]))).Text;
        return out ? 0 : 1;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: %s [-t SECONDS] FILE.KVS [CASE ...] | --seeds FIRST COUNT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<TCaseBox> boxes;
    for (int k = i + 1; k < argc; ++k)
        for (TCaseBox b : AllCaseBoxes())
            if (CaseBoxName(b) == argv[k])
                boxes.push_back(b);
    if (boxes.empty())
        boxes = AllCaseBoxes();
    for (TCaseBox b : boxes)
        Print(ProbeCase(text.str(), b, limit), true);
    return 0;
}
