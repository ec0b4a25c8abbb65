// Calculates the operating cases of projects one at a time, headless, and
// prints per case: time, balance cycles, coil solves, whether results were
// kept, the messages and the broken invariants.
//
//   tarnwell_caseprobe [-t SECONDS] [--alone] FILE.KVS [CASE ...]
//   tarnwell_caseprobe [-t SECONDS] [--alone] [--available] [--overlap] --seeds FIRST COUNT [CASE ...]
//   tarnwell_caseprobe --dump SEED          (the generated project file)
//   tarnwell_caseprobe --labels FILE.KVS ... (every case, the labels at
//                                             slider positions 1, 3 and 6)
//   tarnwell_caseprobe --sizing [--targets 45,60] FILE.KVS ...
//                                            (every case the window offers,
//                                             sized to each EN 308 target;
//                                             45, 60, 70 and 80 % when none
//                                             is given)
//
// CASE is one of EN308 ErP winter winter-feed winter-feed-supply summer
// summer-feed drying (all when none is given). With --seeds the generated
// projects FIRST .. FIRST + COUNT - 1 run with the cases they tick, and the
// failures are counted by kind; with --available every case the project's
// coil data make available, not only those it ticks; with --overlap the
// projects' summer air overlaps (GenerateOverlappingSummer). --alone: the
// cold feed without the summer case the run otherwise ticks with it. Every
// case with a label is also calculated with its row blocks marched one by
// one, and its label compared with the joint solve's.
#include <algorithm>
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
    // Seeds: failures, and cases slower than the second a case may take.
    if (!all && kinds.empty() && p.Seconds <= 1.0)
        return;
    std::string k;
    for (const std::string &s : kinds)
        k += " [" + s + "]";
    std::printf("  %-20s %7.2f s %5lld cycles %8lld solves %s%s\n", p.Case.c_str(), p.Seconds,
                static_cast<long long>(p.Cycles), static_cast<long long>(p.Solves),
                p.Calculated ? "results" : "no results", k.c_str());
    for (const std::string &m : p.Messages)
        std::printf("      message: %s\n", m.c_str());
    for (const std::string &q : p.Questions)
        std::printf("      question: %s\n", q.c_str());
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
    bool alone = false;
    if (i < argc && std::string(argv[i]) == "--alone") {
        alone = true;
        ++i;
    }
    bool available = false;
    if (i < argc && std::string(argv[i]) == "--available") {
        available = true;
        ++i;
    }
    bool overlap = false;
    if (i < argc && std::string(argv[i]) == "--overlap") {
        overlap = true;
        ++i;
    }
    if (i + 2 < argc && std::string(argv[i]) == "--seeds") {
        const long first = std::atol(argv[i + 1]), count = std::atol(argv[i + 2]);
        // Case names after the seeds keep only those cases of each project.
        std::vector<std::string> only(argv + i + 3, argv + argc);
        std::map<std::string, int> byKind, probed, failedCases, kept;
        int failedProjects = 0;
        double slowest = 0.0;
        for (long s = first; s < first + count; ++s) {
            const TGeneratedProject g = overlap ? GenerateOverlappingSummer(static_cast<uint32_t>(s))
                                                : GenerateProject(static_cast<uint32_t>(s));
            std::printf("%s\n", g.Summary.c_str());
            bool failed = false;
            for (TCaseBox b : available ? AvailableCases(g.Text) : g.Cases) {
                if (!only.empty() && std::find(only.begin(), only.end(), CaseBoxName(b)) == only.end())
                    continue;
                TCaseProbe p = ProbeCase(g.Text, b, limit, alone);
                if (!p.TimedOut)
                    for (const std::string &f : MarchFindings(g.Text, b, limit))
                        p.Findings.push_back(f);
                slowest = std::max(slowest, p.Seconds);
                ++probed[p.Case];
                failedCases[p.Case] += FailureKinds(p).empty() ? 0 : 1;
                kept[p.Case] += p.Calculated ? 1 : 0;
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
        for (const auto &[c, n] : probed)
            std::printf("  case %-20s %d of %d failed, %d kept results\n", c.c_str(), failedCases[c], n, kept[c]);
        return failedProjects == 0 ? 0 : 1;
    }
    if (i + 1 < argc && std::string(argv[i]) == "--labels") {
        for (int k = i + 1; k < argc; ++k) {
            std::ifstream in(argv[k], std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::printf("%s\n", argv[k]);
            for (int32_t slider : {1, 3, 6}) {
                const TLabelRun r = RunLabels(text.str(), slider, limit);
                std::printf("  slider %d: EN 308 %-8s ErP %-8s winter %-8s summer %-8s class %-3s %6.3f s %6lld cycles %8lld solves%s\n",
                            slider, r.WEN308.c_str(), r.WErP.c_str(), r.WWinter.c_str(), r.WSommer.c_str(),
                            r.LbHClass.c_str(), r.Seconds, static_cast<long long>(r.Cycles),
                            static_cast<long long>(r.Solves), r.TimedOut ? " (stopped)" : "");
                for (const std::string &m : r.Messages)
                    std::printf("      message: %.200s\n", m.c_str());
            }
        }
        return 0;
    }
    if (i + 1 < argc && std::string(argv[i]) == "--sizing") {
        std::vector<int> targets{45, 60, 70, 80};
        if (i + 2 < argc && std::string(argv[i + 1]) == "--targets") {
            targets.clear();
            std::stringstream list(argv[i + 2]);
            for (std::string t; std::getline(list, t, ',');)
                targets.push_back(std::atoi(t.c_str()));
            i += 2;
        }
        int unexplained = 0;
        for (int k = i + 1; k < argc; ++k) {
            std::ifstream in(argv[k], std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::printf("%s\n", argv[k]);
            for (int target : targets) {
                const TSizingRun r = RunSizing(text.str(), target, limit);
                const bool rated = !r.WEN308.empty() && !r.LbHClass.empty();
                std::printf("  %d %%: EN 308 %-8s ErP %-8s class %-3s rows %s %6.2f s %6lld cycles %8lld solves%s%s\n",
                            target, r.WEN308.c_str(), r.WErP.c_str(), r.LbHClass.c_str(), r.Rows.c_str(),
                            r.Seconds, static_cast<long long>(r.Cycles), static_cast<long long>(r.Solves),
                            r.TimedOut ? " (stopped)" : "", rated || r.Explained ? "" : " [unrated, silent]");
                unexplained += rated || r.Explained ? 0 : 1;
                for (const std::string &m : r.Messages)
                    std::printf("      message: %.300s\n", m.c_str());
            }
        }
        std::printf("\n%d sizing runs ended without a rating and without a word about the target\n", unexplained);
        return unexplained == 0 ? 0 : 1;
    }
    if (i + 1 < argc && std::string(argv[i]) == "--dump") {
        std::fputs(GenerateProject(static_cast<uint32_t>(std::atol(argv[i + 1]))).Text.c_str(), stdout);
        return 0;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: %s [-t SECONDS] [--alone] FILE.KVS [CASE ...] | --seeds FIRST COUNT [CASE ...] | --dump SEED\n", argv[0]);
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
    for (TCaseBox b : boxes) {
        TCaseProbe p = ProbeCase(text.str(), b, limit, alone);
        if (!p.TimedOut)
            for (const std::string &f : MarchFindings(text.str(), b, limit))
                p.Findings.push_back(f);
        Print(p, true);
    }
    return 0;
}
