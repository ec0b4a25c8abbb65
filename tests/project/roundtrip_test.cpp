/*
 * Fills project models, writes them as project text, reads that text into a fresh model and
 * compares the two. Two of the tests stay in memory, one comparing a second write byte for byte
 * and the other comparing the coil records list by list. The third goes through real files, where
 * the save time cannot be fixed and has to be left out. The reading model must be given the same
 * decimal separator before the read, because the percent labels are rebuilt with it.
 */
#include <gtest/gtest.h>

#include "project/kvsfile.h"
#include "tests/project/kvs_support.h"

namespace tw {
namespace {

using namespace kvstest;

// The fraction is 3/32, which a double holds exactly, so the time adds no rounding of its own to
// the compared text.
constexpr double SAVETIME = 46373.09375;

TEST(KvsRoundTrip, WriteReadWriteGivesIdenticalBytes)
{
    for (const std::string sep : {".", ","}) {
        // 32 coils a side is the fullest project used here, and {1, 0} covers a project without
        // exhaust coils.
        for (const auto &[nzl, nal] : {std::pair{2, 2}, std::pair{32, 32}, std::pair{1, 0}}) {
            TModel m;
            m.DEZITRENN = sep;
            m.FAKTORFLACHRES = 1.15;
            FillProject(m, nzl, nal, false);
            const std::string first = BuildProjectText(m, SAVETIME);
            EXPECT_LT(first.size(), KVS_MAX_FILE_SIZE / 2);

            TModel back;
            back.DEZITRENN = sep;
            back.FAKTORFLACHRES = 1.15;
            // The result tests true when the read failed and then carries the line and the reason.
            // The assertion must stop the test there, since a partly filled model would only
            // produce misleading differences.
            const auto error = ReadProjectText(back, first);
            ASSERT_FALSE(error) << error->Line << ": " << error->Reason;
            EXPECT_EQ(BuildProjectText(back, SAVETIME), first) << "sep " << sep << " coils " << nzl;
            // The file holds the bare number with a point, so the separator and the percent sign
            // seen here were put back by the reader.
            EXPECT_EQ(back.FStartUp.WWinter, sep == "," ? "68,4 %" : "68.4 %");
            EXPECT_EQ(back.FStartUp.Edit5, sep == "," ? "33,5" : "33.5");
        }
    }
}

// Every number comes back as the same double, those of 17 digits too.
TEST(KvsRoundTrip, RecordsOfAllFourteenListsComeBackEqual)
{
    for (const bool exact : {true, false}) {
        SCOPED_TRACE(exact ? "few digits" : "17 digits");
        TModel m;
        FillProject(m, 3, 2, exact);
        TModel back;
        ASSERT_FALSE(ReadProjectText(back, BuildProjectText(m, SAVETIME)));
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(back.ZLEGARR[n], m.ZLEGARR[n]) << n;
            EXPECT_EQ(back.EPZLEGARR[n], m.EPZLEGARR[n]) << n;
            EXPECT_EQ(back.SZLEGARR[n], m.SZLEGARR[n]) << n;
            EXPECT_EQ(back.SEPZLEGARR[n], m.SEPZLEGARR[n]) << n;
            EXPECT_EQ(back.EFGZLEGARR[n], m.EFGZLEGARR[n]) << n;
            EXPECT_EQ(back.SDRYZLEGARR[n], m.SDRYZLEGARR[n]) << n;
            // Supply-only lines carry fields 1..172: the minimum flow comes from
            // the flow and there is no drying section.
            for (TCoilList TModel::*list : {&TModel::SEPZLEGARRZLONLY, &TModel::EPZLEGARRZLONLY}) {
                // The four members replaced below are fields 173 to 176, the ones a supply-only
                // line leaves out. The rest must still match the source record.
                TEingabeDaten expected = (m.*list)[n];
                expected.MINQMEDIUM = expected.QMEDIUM;
                expected.DRYCOOLPOS = 0;
                expected.DRYCOOLTEMP = expected.DRYCOOLHUMID = 0.0;
                EXPECT_EQ((back.*list)[n], expected) << n;
            }
        }
        for (int n = 1; n <= 2; ++n) {
            EXPECT_EQ(back.ALEGARR[n], m.ALEGARR[n]) << n;
            EXPECT_EQ(back.EPALEGARR[n], m.EPALEGARR[n]) << n;
            EXPECT_EQ(back.SALEGARR[n], m.SALEGARR[n]) << n;
            EXPECT_EQ(back.SEPALEGARR[n], m.SEPALEGARR[n]) << n;
            EXPECT_EQ(back.EFGALEGARR[n], m.EFGALEGARR[n]) << n;
            EXPECT_EQ(back.SDRYALEGARR[n], m.SDRYALEGARR[n]) << n;
        }
        EXPECT_EQ(back.FStartUp.Edit7, "Büro Nord");
        EXPECT_EQ(back.FStartUp.LbHClass, "H2");
        EXPECT_EQ(back.RWT525EN, 17.3);
        EXPECT_EQ(back.RWT525ERP, -2.3);
    }
}

TEST(KvsRoundTrip, ThroughFilesAllButTheSaveTimeAgree)
{
    TScratchDir dir;
    TModel m;
    m.DEZITRENN = ",";
    FillProject(m, 2, 2, false);
    m.ISANDERS = true;
    ASSERT_TRUE(FILESAVE(m, dir.Path("a.KVS")));
    // A successful save clears the flag; a refused one leaves it set.
    EXPECT_FALSE(m.ISANDERS);

    TModel back;
    back.DEZITRENN = ",";
    ASSERT_TRUE(FILEREAD(back, dir.Path("a.KVS")));
    ASSERT_TRUE(FILESAVE(back, dir.Path("b.KVS")));
    auto a = CrLfLines(ReadFile(dir.Path("a.KVS")));
    auto b = CrLfLines(ReadFile(dir.Path("b.KVS")));
    ASSERT_EQ(a.size(), b.size());
    // The last line is the save time, which differs between the two saves.
    a.pop_back();
    b.pop_back();
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace tw
