#include <gtest/gtest.h>

#include "quendal.h"

// The program reaches the coolant library through its shared-library exports.
TEST(Linkage, QuendalExportsResolve)
{
    EXPECT_EQ(KT_RHO("does-not-exist", 293.15, 50.0), -997.0);
}
