// A disabled entry's colour: the system's as long as it reads on its ground.
#include <gtest/gtest.h>

#include "ui/logic/readable_colour.h"

namespace tw {
namespace {

TEST(ReadableColour, DisabledTextIsDarkenedOnlyAsFarAsItNeeds)
{
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kGray, kGray), 1.0, 1e-9);
    const TColor light{190, 190, 190};  // a common disabled grey: 1.9 on white
    const TColor readable = ReadableDisabledText(light, kBlack, kWhite);
    EXPECT_GE(ContrastRatio(readable, kWhite), kReadableContrast);
    EXPECT_LT(ContrastRatio(readable, kWhite), 5.5);  // still grey, not black
    EXPECT_EQ(ReadableDisabledText(kGray, kBlack, kBlack), kGray);  // already reads on black
    EXPECT_EQ(ReadableDisabledText(light, kWhite, kWhite), kWhite);  // nothing reads: the enabled colour
}

}  // namespace
}  // namespace tw
