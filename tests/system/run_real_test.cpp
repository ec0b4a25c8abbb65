// The Calculate controller on a real two-coil project with the program's own
// set-up, winter and summer cases (prices through a transport that fails).
#include <gtest/gtest.h>

#include "engine/mainwindow.h"
#include "system/controller.h"
#include "system/price_texts.h"
#include "tests/engine/setup_fixture.h"
#include "text/lang.h"

namespace tw::test {
namespace {

// stopAt counts from 1, so the default of -1 matches no poll and the run goes to its end. ctl is
// borrowed and must be set before a poll can stop a run.
struct TCountingHost : THost {
    int polls = 0;
    int stopAt = -1;
    TCalcController *ctl = nullptr;
    std::vector<std::string> messages;
    void PumpEvents() override
    {
        // The click comes while the controller's first LeftClick is still running, and then means
        // Stop.
        if (++polls == stopAt)
            ctl->LeftClick();
    }
    void ShowMessage(const std::string &t) override { messages.push_back(t); }
};

struct TDeadTransport : THttpGet {
    THttpReply Get(const std::string &, const THttpPump &) override { return {}; }
};

// ctl is declared last and so destroyed first, before the model, the host and the transport it
// works with.
class RealRunTest : public ::testing::Test {
public:
    TModel m;
    TCountingHost host;
    TDeadTransport dead;
    std::unique_ptr<TCalcController> ctl;

    void SetUp() override
    {
        FLang().applySet(3);
        FORMCREATE(m, ".", false);
        // A fresh host clears the poll count, the stop point and the messages of an earlier run in
        // the same test.
        host = TCountingHost{};
        m.Host = &host;
        m.NUMCOILSZL = 1;
        m.NUMCOILSAL = 1;
        m.ZLEGARR[1] = testing::FixtureCoil(m, -10, 32);
        m.ALEGARR[1] = testing::FixtureCoil(m, 22, 26);
        for (TEingabeDaten *e : {&m.ZLEGARR[1], &m.ALEGARR[1]})
            e->NUMROWS = e->ROWNUM1 = 4;
        m.FStartUp.ComboBox1 = positions::Water();
        m.FStartUp.Edit5 = "0";
        TCases cases = DefaultCases();
        // Only the price session is replaced; the other routines are the program's own. The
        // session uses the dead transport, so no network is touched.
        cases.OpenPriceSession = [this](THost &h) {
            return std::make_unique<TPriceSession>("http://prices.invalid", dead, h);
        };
        ctl = std::make_unique<TCalcController>(m, cases);
        host.ctl = ctl.get();
    }
};

TEST_F(RealRunTest, CalculatesWinterAndSummerAndRepeatsIdentically)
{
    // LeftClick returns when the whole run is over, so the results can be checked directly after
    // it.
    ctl->LeftClick();
    EXPECT_EQ(ctl->State(), TCalcState::Idle);
    // The stop flag is set whenever no run is going on.
    EXPECT_TRUE(m.BERECHNUNGSTOP);
    EXPECT_NE(m.ZLEGARR[1].TAUSCHER1, "");
    EXPECT_NE(m.SZLEGARR[1].TAUSCHER1, "");
    EXPECT_GT(m.EFFWINTER, 0);
    EXPECT_LT(m.EFFWINTER, 100);
    EXPECT_GT(m.EFFSOMMER, 0);
    EXPECT_LT(m.EFFSOMMER, 100);
    EXPECT_NE(m.FStartUp.WWinter, "");
    EXPECT_NE(m.FStartUp.WEN308, "");
    EXPECT_NE(m.FStartUp.WErP, "");
    EXPECT_GT(m.EFF525, 0);
    EXPECT_LT(m.EFF525, 100);
    EXPECT_EQ(m.FStartUp.BtBack2Vyr, TBackColor::Lime);
    // -1 marks a section without a price.
    EXPECT_EQ(m.ZLEGARR[1].PREIS1, -1);
    EXPECT_EQ(m.ALEGARR[1].PREIS1, -1);
    // The progress line says why the prices are missing.
    EXPECT_TRUE(m.FStartUp.PrMessVisible);
    EXPECT_EQ(m.FStartUp.PrMess, PRICEFAILURETEXT(m.PRICEFAILURE));
    const int polls = host.polls;
    EXPECT_GT(polls, 10);

    // The second run starts from the model as the first left it, without SetUp, so leftovers that
    // change a result would show here.
    const TModel first = m;
    ctl->LeftClick();
    EXPECT_TRUE(m.ZLEGARR == first.ZLEGARR);
    EXPECT_TRUE(m.ALEGARR == first.ALEGARR);
    // Set-up's minimum flow of the first run reaches the summer copy of the
    // second (set-up's own matter); everything else repeats exactly.
    TEingabeDaten s1 = first.SZLEGARR[1], s2 = m.SZLEGARR[1];
    TEingabeDaten a1 = first.SALEGARR[1], a2 = m.SALEGARR[1];
    // Zeroing the field in all four copies takes it out of the comparison while the other fields
    // still count.
    s1.MINQMEDIUM = s2.MINQMEDIUM = a1.MINQMEDIUM = a2.MINQMEDIUM = 0;
    EXPECT_TRUE(s1 == s2);
    EXPECT_TRUE(a1 == a2);
    EXPECT_EQ(m.FStartUp.WWinter, first.FStartUp.WWinter);
    EXPECT_EQ(m.FStartUp.WSommer, first.FStartUp.WSommer);
    EXPECT_EQ(m.FStartUp.WEN308, first.FStartUp.WEN308);
    EXPECT_EQ(m.FStartUp.WErP, first.FStartUp.WErP);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(RealRunTest, StopAtSampledPollsLeavesNoResults)
{
    // A full run gives the number of polls, and the loop then stops fresh runs at about a dozen of
    // them. With 120 polls the step is 10 and k runs 1, 11, up to 111; below 24 polls the step is
    // 1.
    ctl->LeftClick();
    const int total = host.polls;
    for (int k = 1; k <= total; k += std::max(1, total / 12)) {
        SCOPED_TRACE(k);
        // stopAt must follow SetUp, which replaces the host's state.
        SetUp();
        host.stopAt = k;
        ctl->LeftClick();
        EXPECT_EQ(ctl->State(), TCalcState::Idle);
        EXPECT_EQ(ctl->Caption(), FLang().text(LangKey::Berechnen));
        EXPECT_EQ(m.NEXTACTION, "EXIT");
        // This holds for late stops too: a winter result already stored is gone again once the run
        // has been stopped.
        EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "");
        EXPECT_EQ(m.SZLEGARR[1].TAUSCHER1, "");
        EXPECT_EQ(m.EFGZLEGARR[1].TAUSCHER1, "");
        EXPECT_EQ(m.FStartUp.WWinter + m.FStartUp.WSommer, "");
        EXPECT_EQ(m.FStartUp.BtBack2Vyr, TBackColor::Yellow);
    }
}

}  // namespace
}  // namespace tw::test
