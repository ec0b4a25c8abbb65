/*
 * Checks the function layer over the brine registry: lookup by number or name, properties and
 * curves in kelvin, limits, and texts copied into caller buffers. Failures come back as special
 * values, not exceptions, and which one depends on the function, so the tests compare them
 * exactly. Most tests share one registry of the built-in data sets; the last builds its own with a
 * loader that fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "quendal/BrineApi.h"
#include "quendal/Registry.h"

using namespace quendal;

namespace {

const TRegistry &Reg() { return Registry(); }

double Rho(const char *id, double T, double x) { return api::Property(Reg(), id, T, x, &TBrine::Rho); }

void ExpectRel(double actual, double expected)
{
    // The tolerance is relative, so an expected value of 0 would leave no room at all.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12);
}

} // namespace

TEST(Api, WaterDensityThroughKelvin)
{
    ExpectRel(Rho("1", 273.15, 100), 999.9453556);
    // The upper limit itself still counts as inside; 0.01 K more is refused.
    ExpectRel(Rho("1", 404.15, 100), 933.9920808);
    EXPECT_EQ(Rho("1", 404.16, 100), kOutOfRange);
    EXPECT_EQ(Rho("1", 300, 50), kOutOfRange);
    EXPECT_EQ(Rho("1", NAN, 100), kOutOfRange);
    ExpectRel(Rho("wasser", 273.15, 100), 999.9453556);
    // Names match regardless of case and of blanks between the letters.
    ExpectRel(Rho("W a s s e r", 273.15, 100), 999.9453556);
}

TEST(Api, UnknownIdsGiveNotFound)
{
    const std::string beyond = std::to_string(Reg().BrineCount() + 1);  // the number after the last data set
    // The cast is needed because a bare nullptr has a type of its own, and the list could not be
    // deduced.
    for (const char *id : {"Antifrogen", beyond.c_str(), "0", "", static_cast<const char *>(nullptr)}) {
        EXPECT_EQ(Rho(id, 293.15, 50), kNotFound);
        EXPECT_EQ(api::CurveKelvin(Reg(), id, 0, 50, &TBrine::TFreez), kNotFound);
        EXPECT_EQ(api::Konz(Reg(), id, 250), kNotFound);
        EXPECT_EQ(api::TMaxKelvin(Reg(), id), kNotFound);
        EXPECT_EQ(api::XMin(Reg(), id), kNotFound);
        EXPECT_EQ(api::CheckLimits(Reg(), id, 293.15, 50), 0);
        EXPECT_EQ(api::Index(Reg(), id), 0);
        char buf[8] = "xxxxxxx";
        // Four characters and the terminator make 5. The length passed leaves out the terminator,
        // hence 7 for a buffer of 8.
        EXPECT_EQ(api::Oem(Reg(), id, buf, 7), 5);
        EXPECT_STREQ(buf, "n.a.");
    }
}

TEST(Api, CurvesInKelvinWithUnshiftedSentinels)
{
    EXPECT_EQ(api::CurveKelvin(Reg(), "1", 0, 100, &TBrine::TFreez), 273.15);
    // Error values must come back without the 273.15 offset, otherwise callers could not recognise
    // them.
    EXPECT_EQ(api::CurveKelvin(Reg(), "1", 0, 50, &TBrine::TFreez), kOutOfRange);
    EXPECT_EQ(api::CurveKelvin(Reg(), "1", 0, 100, &TBrine::Tb), kNoData);
    EXPECT_EQ(api::CurveKelvin(Reg(), "1", 0, NAN, &TBrine::TFreez), kOutOfRange);
    EXPECT_NEAR(api::CurveKelvin(Reg(), "6", 0, 0, &TBrine::Tb), 373.15, 1e-12);
}

TEST(Api, ConcentrationAndLimits)
{
    EXPECT_NEAR(api::Konz(Reg(), "5", 213.15), 65, 1e-9);
    EXPECT_EQ(api::Konz(Reg(), "5", NAN), kOutOfRange);
    const double rho = Rho("5", 218.15, 65);
    EXPECT_TRUE(std::isfinite(rho));
    EXPECT_GT(rho, 0);
    EXPECT_EQ(api::TMaxKelvin(Reg(), "5"), 423.15);
    EXPECT_EQ(api::XMin(Reg(), "5"), 0);
    EXPECT_EQ(api::XMax(Reg(), "Tyfocor"), 58);
    // 0xFFFF means within the limits. 0 stands for outside them and also for an unknown id.
    EXPECT_EQ(api::CheckLimits(Reg(), "1", 293.15, 100), 0xFFFF);
    EXPECT_EQ(api::CheckLimits(Reg(), "1", 293.15, 99), 0);
    EXPECT_EQ(api::Index(Reg(), "Tyfox"), 4);
    EXPECT_EQ(api::Index(Reg(), "Tyfo"), 0);
}

TEST(Api, TextCopyMeasuresTruncatesAndTerminates)
{
    // Without a buffer the call only measures, and the result includes the terminator.
    EXPECT_EQ(api::Name(Reg(), "1", nullptr, 0), 7);
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(api::Name(Reg(), "1", buf, 6), 7);
    EXPECT_EQ(std::memcmp(buf, "Wasser\0#", 8), 0);
    std::memset(buf, '#', sizeof buf);
    // The full size is returned although only three characters fit, so a result above length + 1
    // tells the caller that the text was cut.
    EXPECT_EQ(api::Name(Reg(), "1", buf, 3), 7);
    EXPECT_EQ(std::memcmp(buf, "Was\0####", 8), 0);
    std::memset(buf, '#', sizeof buf);
    // Even length 0 writes the terminator, so a buffer that is not null needs at least one byte.
    EXPECT_EQ(api::Name(Reg(), "1", buf, 0), 7);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], '#');

    EXPECT_EQ(api::Name(Reg(), std::to_string(Reg().BrineCount() + 2).c_str(), buf, 7), 5);
    EXPECT_STREQ(buf, "n.a.");
    EXPECT_EQ(api::CopyText(api::ErrorText(0), buf, 7), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(api::CopyText(api::ErrorText(-999), nullptr, 0), 38);
    EXPECT_EQ(api::Oem(Reg(), "1", nullptr, 0), 26);
    // A text with an inner zero stops the copy but not the count.
    EXPECT_EQ(api::CopyText(std::string_view("ab\0cd", 5), buf, 7), 6);
    EXPECT_STREQ(buf, "ab");
}

TEST(Api, ErrorTexts)
{
    EXPECT_EQ(api::ErrorText(-998), "Parameter ausserhalb des zulaessigen Bereichs ! / Parameters out of permissible range !");
    EXPECT_EQ(api::ErrorText(-997), "Kaeltetraeger nicht gefunden ! / Coolant not found !");
    EXPECT_EQ(api::ErrorText(-996), "Stoffdaten nicht vorhanden ! / Parameters of Coolant nonexistent !");
    EXPECT_EQ(api::ErrorText(-995), "");
}

TEST(Api, VersionTextIsEightBit)
{
    const std::string_view v = api::VersionText();
    // A hex escape runs on as long as hex digits follow. Here r, l and g end it; other wording may
    // need a split literal.
    const std::string_view prefix = "Quendal 2.0.1.0, Stoffdatenbibliothek f\xFCr K\xE4ltetr\xE4ger, ";
    ASSERT_EQ(prefix.size(), 55u);
    EXPECT_EQ(v.substr(0, 55), prefix);
    // 0xC3 would be the lead byte of these umlauts in UTF-8.
    EXPECT_EQ(v.find('\xC3'), std::string_view::npos);
    EXPECT_TRUE(v.ends_with(" (Multi-Thread)"));
    EXPECT_GT(v.size(), 55u + 15u); // a maker notice in between
}

TEST(Api, FailedDataSetSelectsNothingButKeepsItsNumber)
{
    std::vector<TLoaderEntry> loaders(BuiltInLoaders().begin(), BuiltInLoaders().end());
    // Works on a copy of the list, so the shared registry is unaffected. The loader sets an error
    // code and leaves the brine pointer alone.
    loaders[1].Load = [](TBrine *&, int32_t &Err) { Err = 3; };
    const TRegistry reg(loaders);
    EXPECT_EQ(reg.BrineCount(), static_cast<int32_t>(loaders.size()));
    EXPECT_EQ(api::Property(reg, "2", 293.15, 40, &TBrine::Rho), kNotFound);
    EXPECT_EQ(api::Index(reg, "2"), 0);
    EXPECT_EQ(api::CheckLimits(reg, "2", 293.15, 40), 0);
    char buf[8] = "xxxxxxx";
    // The name is an empty text of size 1, whereas the Oem text below falls back to "n.a.".
    EXPECT_EQ(api::Name(reg, "2", buf, 7), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(api::Oem(reg, "2", buf, 7), 5);
    EXPECT_STREQ(buf, "n.a.");
    EXPECT_EQ(api::LoadError(reg, nullptr, 0), static_cast<int32_t>(std::strlen("Tyfocor (Code:3); ") + 1));
    // The failed set keeps its place, so later numbers do not move up.
    EXPECT_EQ(api::Index(reg, "3"), 3);
}
