// Calculates projects headless and saves every calculated project file, so
// that two builds can be compared byte for byte (tests/compare_results.sh).
//
//   tarnwell_resultdump OUTDIR FILE.KVS ...
//   tarnwell_resultdump OUTDIR --seeds FIRST COUNT
//
// Per project it writes NAME.coilform.KVS (every coil of the project file
// as the coil data dialog reads it back), NAME.all.KVS (every case ticked), NAME.march.KVS
// (the same with the row blocks marched one by one, without the joint
// chain solve), NAME.sized.KVS (every case ticked and the EN 308 target of
// 68 %: automatic sizing) and NAME.CASE.KVS (each case ticked alone: every
// case of a project file, the cases a generated project ticks, as the
// generated-projects sweep calculates them). A run is stopped after a fixed
// number of stop polls, so a slow case ends at the same place in every build.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "project/coiledit.h"
#include "project/kvsfile.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/project_generator.h"

using namespace tw;
using namespace tw::reference;

namespace {

// Stop polls before a run is stopped: far more than any reference case
// takes, a bound for the few slow designs. A cheap poll (a power cut by 1 %
// at a time) costs well under a microsecond, so the bound is wide. A run
// stopped there says so in its file.
constexpr int MAXPOLLS = 20000000;

enum class TVariant { All, March, Sized, Alone };

void Save(const std::string &PATH, const TModel &M)
{
    std::ofstream out(PATH, std::ios::binary);
    out << BuildProjectText(M, 0.0);
}

void Run(const std::string &TEXT, TVariant V, const std::string &PATH, TCaseBox ALONE = TCaseBox::CbCl308)
{
    THeadlessRun run;
    std::string error;
    if (!run.OpenText(TEXT, &error)) {
        std::ofstream(PATH, std::ios::binary) << "not read: " << error << "\n";
        return;
    }
    if (V == TVariant::March)
        run.M.ROWBLOCKCHAIN = false;
    if (V == TVariant::Alone) {
        // As the case probe ticks it: the summer case too for the cold feed.
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, b == ALONE);
        if (ALONE == TCaseBox::CbClSommerEP)
            SetCaseFlag(run.M, TCaseBox::CbClSommer, true);
    }
    if (V == TVariant::Sized) {
        run.M.FStartUp.CheckBox1 = true;
        run.M.FStartUp.RadioButton5 = false;
        run.M.FStartUp.RadioButton6 = true;
        run.M.FStartUp.Edit9 = "68";
    }
    bool stopped = false;
    run.Host.OnPoll = [&] {
        if (!stopped && run.Host.Polls > MAXPOLLS) {
            stopped = true;
            run.Calculate();  // the second click: Stop
        }
    };
    try {
        run.Calculate();
    } catch (const std::exception &e) {
        std::ofstream(PATH, std::ios::binary) << "exception: " << e.what() << "\n";
        return;
    }
    Save(PATH, run.M);
    std::ofstream(PATH, std::ios::binary | std::ios::app)
        << (stopped ? "stopped at the poll bound\n" : "") << "messages:\n" << [&] {
               std::string all;
               for (const std::string &m : run.Host.Messages)
                   all += m + "\n";
               return all;
           }();
}

// Every coil of the project shown in the coil data dialog's form and read
// back from it, unconfirmed, into the model that is saved.
void CoilForms(const std::string &TEXT, const std::string &PATH)
{
    THeadlessRun run;
    if (!run.OpenText(TEXT))
        return;
    TModel &M = run.M;
    TModel out = M;
    std::string bad;
    for (int side = 0; side < 2; ++side) {
        const int count = side == 0 ? M.NUMCOILSZL : M.NUMCOILSAL;
        for (int n = 1; n <= count; ++n) {
            TCoilEditCall call;
            call.W = (side == 0 ? M.ZLEGARR : M.ALEGARR)[n];
            call.EPW = (side == 0 ? M.EPZLEGARR : M.EPALEGARR)[n];
            call.S = (side == 0 ? M.SZLEGARR : M.SALEGARR)[n];
            call.SEP = (side == 0 ? M.SEPZLEGARR : M.SEPALEGARR)[n];
            call.COILNUM = n;
            call.WRKIN = side == 0 ? "ZL" : "AL";
            TCoilForm form;
            form.DEZITRENN = M.DEZITRENN;
            form.ApplyLanguageTexts(M.LAMAB);
            TEingabeDaten &target = (side == 0 ? out.ZLEGARR : out.ALEGARR)[n];
            COILDATAEDIT(M, form, call, [&] {
                std::string field;
                if (!READBACKCOIL(form, target, M.FAKTORFLACHRES, &field))
                    bad += call.WRKIN + std::to_string(n) + ": " + field + "\n";
            });
        }
    }
    std::ofstream(PATH, std::ios::binary) << BuildProjectText(out, 0.0) << "not read back:\n" << bad;
}

void DumpProject(const std::string &OUTDIR, const std::string &NAME, const std::string &TEXT,
                 const std::vector<TCaseBox> &ALONE)
{
    const std::string base = OUTDIR + "/" + NAME;
    CoilForms(TEXT, base + ".coilform.KVS");
    Run(TEXT, TVariant::All, base + ".all.KVS");
    Run(TEXT, TVariant::March, base + ".march.KVS");
    Run(TEXT, TVariant::Sized, base + ".sized.KVS");
    for (TCaseBox b : ALONE)
        Run(TEXT, TVariant::Alone, base + "." + CaseBoxName(b) + ".KVS", b);
    std::printf("%s\n", NAME.c_str());
    std::fflush(stdout);
}

// The file's name after its folder's ("data-REF_1X1_WET.KVS"): projects of
// the same name in two folders stay apart.
std::string BaseName(const std::string &PATH)
{
    const std::size_t slash = PATH.find_last_of('/');
    if (slash == std::string::npos)
        return PATH;
    const std::size_t before = slash == 0 ? std::string::npos : PATH.find_last_of('/', slash - 1);
    const std::string folder = PATH.substr(before == std::string::npos ? 0 : before + 1,
                                           slash - (before == std::string::npos ? 0 : before + 1));
    return folder + "-" + PATH.substr(slash + 1);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR FILE.KVS ... | OUTDIR --seeds FIRST COUNT\n", argv[0]);
        return 2;
    }
    const std::string outdir = argv[1];
    if (std::string(argv[2]) == "--seeds" && argc == 5) {
        const long first = std::atol(argv[3]), count = std::atol(argv[4]);
        for (long s = first; s < first + count; ++s) {
            const TGeneratedProject g = GenerateProject(static_cast<uint32_t>(s));
            DumpProject(outdir, "seed" + std::to_string(s), g.Text, g.Cases);
        }
        return 0;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        DumpProject(outdir, BaseName(argv[i]), text.str(), AllCaseBoxes());
    }
    return 0;
}
