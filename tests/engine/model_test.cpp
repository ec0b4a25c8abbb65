/*
 * Checks the ground rules of the engine's model: coil lists take indices 1 to 32, list entries are
 * independent values, and a freshly built model starts with fixed defaults. No test shares state
 * with another.
 */
#include <gtest/gtest.h>

#include "engine/model.h"
#include "quendal.h"

namespace tw {
namespace {

TEST(CoilList, IndexOutsideOneToThirtyTwoIsRefused)
{
    TCoilList list;
    EXPECT_NO_THROW(list[1]);
    EXPECT_NO_THROW(list[32]);
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[33], std::out_of_range);
}

TEST(CoilList, CopiedEntryIsIndependentOfItsSource)
{
    TModel m;
    m.ZLEGARR[1].COILNAME = "ZL 1";
    m.ZLEGARR[1].TAUSCHER1 = "P3012-4R";
    m.SZLEGARR[1] = m.ZLEGARR[1];
    m.SZLEGARR[1].COILNAME = "changed";
    EXPECT_EQ(m.ZLEGARR[1].COILNAME, "ZL 1");
    EXPECT_EQ(m.SZLEGARR[1].TAUSCHER1, "P3012-4R");
}

TEST(Model, StartValues)
{
    TModel m;
    EXPECT_EQ(m.CARTER[1], 140);
    EXPECT_EQ(m.CARTER[7], 150);
    EXPECT_EQ(m.CARTER[11], 210);
    EXPECT_EQ(m.LAMAB[3], 2.5);
    EXPECT_TRUE(m.BERECHNUNGSTOP);
    EXPECT_FALSE(m.DOCALCWINTEREPZLONLY);
    EXPECT_EQ(m.NUMCOILSZL, 0);
}

// The program reaches the coolant library through its shared-library exports.
TEST(Linkage, QuendalExportsResolve)
{
    // An unknown medium name is answered with the number -997.0, not an exception, so this exact
    // result shows the call ran.
    EXPECT_EQ(KT_RHO("does-not-exist", 293.15, 50.0), -997.0);
}

}  // namespace
}  // namespace tw
