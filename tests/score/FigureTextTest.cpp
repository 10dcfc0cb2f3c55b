// The report's figure texts and its address.
#include "score/FigureText.h"
#include "score/ReportUrl.h"
#include "tests/support/MeasureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A value, the decimal separator to use and the exact text expected.
struct NumberCase
{
    long double value;
    const char* separator;
    const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(NumberTextTest, GeneralFormatWithoutExponent)
{
    const NumberCase& c = GetParam();
    // Judging by the cases, NumberText uses up to 15 significant digits and no exponent or
    // thousands separators. It drops trailing zeros, writes -0 as "0" and puts the given separator
    // in place of the point. For example, 123456789012345678 keeps 15 digits and pads with zeros
    // to give "123456789012346000".
    EXPECT_EQ(NumberText(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTest,
                         ::testing::Values(NumberCase{37.0L, ".", "37"},  // an integer has no separator
                                           NumberCase{4566.0L / 100.0L, ".", "45.66"},
                                           NumberCase{8150.0L / 100.0L, ".", "81.5"},  // no trailing zero
                                           NumberCase{8150.0L / 100.0L, ",", "81,5"},  // the locale's separator
                                           NumberCase{999.0L / 10.0L, ",", "99,9"}, NumberCase{100.0L, ",", "100"},
                                           NumberCase{0.0L, ".", "0"}, NumberCase{-0.0L, ".", "0"},
                                           NumberCase{-2.5L, ".", "-2.5"}, NumberCase{0.5L, ".", "0.5"},
                                           NumberCase{0.00001L, ".", "0.00001"},  // small: still no exponent
                                           NumberCase{1.0L / 3.0L, ".", "0.333333333333333"},  // 15 significant digits
                                           NumberCase{2.0L / 3.0L, ".", "0.666666666666667"},  // rounded at the 15th
                                           NumberCase{9.9999999999999999L, ".", "10"},         // the rounding carries
                                           NumberCase{1e15L, ".", "1000000000000000"},  // large: no exponent either
                                           NumberCase{123456789012345678.0L, ".", "123456789012346000"},
                                           NumberCase{1234567.25L, ".", "1234567.25"}));  // no thousands separators

// The three figures and separator are given, followed by the texts WriteFigureTexts must produce.
struct FigureCase
{
    const char* name;
    float beauty, rank, per;
    const char* separator;
    const char* beautyText;
    const char* rankText;
    const char* perText;
};

class FigureTextTest : public ::testing::TestWithParam<FigureCase>
{
};

TEST_P(FigureTextTest, CutTowardZero)
{
    const FigureCase& c = GetParam();
    TBeautyResult r;
    r.Beauty = c.beauty;
    r.Rank = c.rank;
    r.Per = c.per;
    WriteFigureTexts(r, c.separator);
    EXPECT_EQ(r.BeautyText, c.beautyText);
    EXPECT_EQ(r.RankText, c.rankText);
    EXPECT_EQ(r.PerText, c.perText);
}

// When Rank is zero or negative, all three texts become "error". A negative Beauty other than -1
// is cut like any other value, so -0.5 gives "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, FigureTextTest,
    ::testing::Values(
        // The float nearest 45.67 lies below it; 87.35 likewise.
        FigureCase{"FloatsBelowTheirDecimal", 37.9f, 45.67f, 87.35f, ".", "37", "45.66", "87.3"},
        FigureCase{"WorkedExample", 15.299336f, 95.272247f, 99.332817f, ".", "15", "95.27", "99.3"},
        FigureCase{"NoTrailingZero", 3.0f, 81.5f, 60.0f, ".", "3", "81.5", "60"},
        FigureCase{"CommaLocale", 3.0f, 81.5f, 99.332817f, ",", "3", "81,5", "99,3"},
        FigureCase{"CutNeverRaised", 1.99f, 95.279f, 99.99f, ".", "1", "95.27", "99.9"},
        FigureCase{"ClosestToIdeal", 0.0000165f, 99.999992f, 100.0f, ".", "0", "99.99", "100"},
        FigureCase{"RankZeroIsNotPositive", 323.6f, 0.0f, 5.0f, ".", "error", "error", "error"},
        FigureCase{"RankNegative", 881.966f, -172.54248f, 2.18e-8f, ".", "error", "error", "error"},
        FigureCase{"NegativeBeautyOtherThanMinusOne", -0.5f, 50.0f, 10.0f, ".", "0", "50", "10"}),
    [](const ::testing::TestParamInfo<FigureCase>& param) { return std::string(param.param.name); });

TEST(FigureText, AnIncompleteResultKeepsItsTextsEmpty)
{
    TBeautyResult r;
    r.Beauty = -1.0f;
    r.Dispersion = -1.0f;
    r.RatioCount = -1;
    EXPECT_TRUE(IsIncompleteResult(r));
    WriteFigureTexts(r, ".");
    // An incomplete result is left without texts, so nothing is shown for it.
    EXPECT_TRUE(r.BeautyText.empty() && r.RankText.empty() && r.PerText.empty());

    // Only Beauty changes here, which shows that Beauty must be exactly -1 for a result to count
    // as incomplete.
    r.Beauty = -1.0000001f;  // only exactly -1 means incomplete
    EXPECT_FALSE(IsIncompleteResult(r));
}

// Lays out the first worked example: D1..D9 = 80 100 33 50 50 100 60 20 60, E = 40 (or as given).
MeasureSet MeasureWithFacePosition(float e)
{
    return testsupport::MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, e});
}

TEST(ScoreMeasurement, FiguresAndTextsInOneStep)
{
    MeasureSet m = MeasureWithFacePosition(40.0f);
    // ScoreMeasurement computes the figures and then writes their texts with the separator it is
    // given.
    const TBeautyResult r = ScoreMeasurement(m, ",");
    EXPECT_EQ(r.RatioCount, 8);
    EXPECT_EQ(r.BeautyText, "15");
    EXPECT_EQ(r.RankText, "95,27");
    EXPECT_EQ(r.PerText, "99,3");
}

TEST(ScoreMeasurement, IncompleteAndFailingMeasurements)
{
    MeasureSet incomplete = MeasureWithFacePosition(40.0f);
    // Clearing one segment leaves an item unmeasured, so the result is incomplete and has no
    // texts.
    incomplete.Segments[3] = {0.0f, 0.0f, 0.0f, 0.0f};
    const TBeautyResult r = ScoreMeasurement(incomplete, ".");
    EXPECT_TRUE(IsIncompleteResult(r));
    EXPECT_TRUE(r.BeautyText.empty());

    MeasureSet zeroDenominator = MeasureWithFacePosition(100.0f);  // E = D6
    // A zero denominator throws from ScoreMeasurement too, instead of giving error texts.
    EXPECT_THROW((void)ScoreMeasurement(zeroDenominator, "."), FloatDivisionByZero);
}

// A country code and three figure texts, with the address they should give.
struct UrlCase
{
    const char* name;
    const char* countryCode;
    const char* beauty;
    const char* rank;
    const char* per;
    const char* url;
};

class ReportUrlTest : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(ReportUrlTest, PlainConcatenation)
{
    const UrlCase& c = GetParam();
    TBeautyResult r;
    r.BeautyText = c.beauty;
    r.RankText = c.rank;
    r.PerText = c.per;
    // The address is plain concatenation: the site, the country code, beautyreport.php, the three
    // texts and the version. Nothing is escaped, so a backslash or comma goes through unchanged.
    EXPECT_EQ(ReportUrl("http://site.example/", c.countryCode, r, "1.5.0"), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportUrlTest,
    ::testing::Values(UrlCase{"NoCountryCode", "", "15", "95.27", "99.3",
                              "http://site.example/beautyreport.php?beauty=15&rank=95.27&per=99.3&ver=1.5.0"},
                      UrlCase{"CountryCodeUnescaped", "ru\\", "15", "81,5", "99,3",
                              "http://site.example/ru\\beautyreport.php?beauty=15&rank=81,5&per=99,3&ver=1.5.0"},
                      UrlCase{"ErrorFigures", "", "error", "error", "error",
                              "http://site.example/beautyreport.php?beauty=error&rank=error&per=error&ver=1.5.0"}),
    [](const ::testing::TestParamInfo<UrlCase>& param) { return std::string(param.param.name); });

}  // namespace
