// The feed and drying cases check their loop's powers unless their table of
// coils says by name that its coils model the medium alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "feed_test_fakes.h"
#include "system/summerdry.h"
#include "system/summerep.h"
#include "system/winterep.h"
#include "text/lang.h"

namespace tw {
namespace {

using feedfakes::FakeFeed;
using feedfakes::FillLoop;

TEST(FeedCaseClosure, ATableThatDoesNotOptOutIsChecked)
{
    struct Case {
        const char *what;
        std::function<std::string(TModel &, const TFeedCoils &)> run;
        TCoilList TModel::*supplyList;
        char heater;  // the kind of call that writes the warming coil
        TEingabeDaten &(*written)(TModel &, FakeFeed &, int);
    };
    const Case cases[] = {
        {"winter heat feed", [](TModel &M, const TFeedCoils &c) { return BERECHNENKVSYSTEMWINTEREP(M, c); },
         &TModel::EPZLEGARR, 'H', [](TModel &M, FakeFeed &, int n) -> TEingabeDaten & { return M.EPZLEGARR[n]; }},
        {"summer cold feed", [](TModel &M, const TFeedCoils &c) { return BERECHNENKVSYSTEMSOMMEREP(M, c); },
         &TModel::SEPZLEGARR, 'H', [](TModel &M, FakeFeed &, int n) -> TEingabeDaten & { return M.SEPALEGARR[n]; }},
        {"drying", [](TModel &M, const TFeedCoils &c) { return BERECHNENKVSYSTEMSOMMERDRY(M, c); },
         &TModel::ZLARR, 'h', [](TModel &, FakeFeed &f, int) -> TEingabeDaten & { return *f.part; }},
    };
    const std::string open = "balancing is outside tolerance";
    for (const Case &c : cases) {
        // The warming coil states 10 % more heat than the cooling coil takes.
        FakeFeed fake;
        fake.after = [&c, &fake](TModel &M, const TEingabeDaten &, char kind, int n, TCoilData &) {
            if (kind == c.heater)
                c.written(M, fake, n).PWR1 *= 1.1;
        };
        const TFeedCoils named = fake.coils();
        ASSERT_EQ(named.AIR, TCoilAir::MediumOnly);
        TModel medium;
        FillLoop(medium);
        EXPECT_EQ(c.run(medium, named).find(open), std::string::npos) << c.what;
        EXPECT_FALSE((medium.*c.supplyList)[1].TAUSCHER1.empty()) << c.what;

        const TFeedCoils unnamed{.Heater = named.Heater,
                                 .Cooler = named.Cooler,
                                 .DryHeater = named.DryHeater,
                                 .DryCooler = named.DryCooler};
        TModel M;
        FillLoop(M);
        EXPECT_NE(c.run(M, unnamed).find(open), std::string::npos) << c.what;
        EXPECT_TRUE((M.*c.supplyList)[1].TAUSCHER1.empty()) << c.what;
    }
}

}  // namespace
}  // namespace tw
