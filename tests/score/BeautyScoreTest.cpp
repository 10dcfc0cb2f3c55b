/*
 * Tests the beauty figures computed from ten measured values. MeasureWith lays out D1..D9 and E.
 * GetBeautyResult derives the face position and the ratios and returns Beauty, Rank, Per,
 * RatioCount and Dispersion. BeautyFiguresForMean gives the same figures straight from a mean
 * ratio. Digits turns a float into text, so the worked examples are checked to every printed
 * digit. A missing item gives the -1 markers instead of figures, while a zero denominator or an
 * overflow throws a typed exception rather than returning a number.
 */
#include "score/BeautyScore.h"
#include "tests/support/MeasureFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using testsupport::Digits;
using testsupport::Distances;
using testsupport::MeasureWith;

TEST(BeautyScore, FirstWorkedExample)
{
    MeasureSet m = MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, 40});
    const TBeautyResult r = GetBeautyResult(m);
    // The face position comes out as the last input value, 40.
    EXPECT_EQ(m.FacePosition, 40.0f);
    EXPECT_EQ(Digits(r.Beauty), "15.299336");
    EXPECT_EQ(Digits(r.Rank), "95.272247");
    EXPECT_EQ(Digits(r.Per), "99.332817");
    EXPECT_EQ(r.RatioCount, 8);
    EXPECT_EQ(r.Dispersion, 0.0f);
    // GetBeautyResult only computes figures; the texts stay empty until ScoreMeasurement or
    // WriteFigureTexts fills them.
    EXPECT_TRUE(r.BeautyText.empty() && r.RankText.empty() && r.PerText.empty());
}

// D6 < D8 makes r3 negative: it counts with its absolute value.
TEST(BeautyScore, SecondWorkedExampleWithANegativeRatio)
{
    MeasureSet m = MeasureWith({1000, 100, 100, 100, 100, 100, 100, 100, 100, 50});
    const TBeautyResult r = GetBeautyResult(m);
    EXPECT_EQ(Digits(r.Beauty), "881.966");
    EXPECT_EQ(Digits(r.Rank), "-172.54248");
    // Per becomes tiny but stays positive, even though Rank goes far below zero.
    EXPECT_NEAR(r.Per, 2.18e-8f, 0.01e-8f);
    EXPECT_LE(r.Rank, 0.0f);
}

TEST(BeautyScore, NegativeRatiosCountWithTheirAbsoluteValue)
{
    // Same distances, D8 either 20 (r3 = 1.6) or 180 (r3 = -1.6): identical figures.
    MeasureSet positive = MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, 40});
    MeasureSet negative = MeasureWith({80, 100, 33, 50, 50, 100, 60, 180, 60, 40});
    const TBeautyResult a = GetBeautyResult(positive);
    const TBeautyResult b = GetBeautyResult(negative);
    EXPECT_EQ(a.Beauty, b.Beauty);
    EXPECT_EQ(a.Rank, b.Rank);
    EXPECT_EQ(a.Per, b.Per);
}

TEST(BeautyScore, MeanClosestToGoldenRatio)
{
    // A mean this close to the golden ratio gives a Beauty near zero and a Per of exactly 100.
    const TBeautyResult r = BeautyFiguresForMean(1.6180340051651f);
    EXPECT_EQ(Digits(r.Beauty), "1.6465101e-05");
    EXPECT_EQ(Digits(r.Rank), "99.999992");
    EXPECT_EQ(r.Per, 100.0f);
    EXPECT_EQ(r.RatioCount, 8);
}

TEST(BeautyScore, PerFallsOffWithTheDeviation)
{
    struct Case
    {
        float mean;
        float per;
        float tolerance;
    };
    const float phi = 1.6180339887f;
    // A 10 % deviation above or below gives the same Per, so only its size counts.
    const Case cases[] = {
        {phi * 1.10f, 47.3f, 0.1f},  // d = 10 %
        {phi * 0.90f, 47.3f, 0.1f},
        {phi * 1.20f, 5.0f, 0.05f},  // d = 20 %: Rank reaches 0
    };
    for (const Case& c : cases) {
        const TBeautyResult r = BeautyFiguresForMean(c.mean);
        EXPECT_NEAR(r.Per, c.per, c.tolerance) << c.mean;
    }
    EXPECT_NEAR(BeautyFiguresForMean(phi * 1.20f).Rank, 0.0f, 1e-4f);
}

TEST(BeautyScore, IncompleteMeasurement)
{
    // A zero distance means the item is unmeasured: the -1 markers replace the figures, and Rank
    // and Per stay zero.
    MeasureSet m = MeasureWith({80, 100, 0, 50, 50, 100, 60, 20, 60, 40});  // item 3 missing
    const TBeautyResult r = GetBeautyResult(m);
    EXPECT_EQ(r.Beauty, -1.0f);
    EXPECT_EQ(r.Dispersion, -1.0f);
    EXPECT_EQ(r.RatioCount, -1);
    EXPECT_EQ(r.Rank, 0.0f);
    EXPECT_EQ(r.Per, 0.0f);
    // The other distances are still computed.
    EXPECT_EQ(m.Distances[0], 80.0f);
}

TEST(BeautyScore, ZeroDenominatorFailsWithTheRunTimeMessage)
{
    // With E equal to D6, D6 - E is zero, and that is the denominator of two ratios. Both the
    // message and the exception type are checked.
    MeasureSet m = MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, 100});  // E = D6
    try {
        (void)GetBeautyResult(m);
        FAIL() << "expected a division failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
        EXPECT_NE(dynamic_cast<const FloatDivisionByZero*>(&e), nullptr);
    }
}

TEST(BeautyScore, AbsurdDistancesFailInsteadOfGivingInfinity)
{
    MeasureSet m = MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, 40});
    // A huge length over a tiny one pushes a ratio past the float range, which must throw
    // FloatOverflow rather than yield infinity.
    m.Segments[1] = {0.0f, 0.0f, 3e38f, 1.0f};
    m.Segments[5] = {0.0f, 0.0f, 1e-30f, 1.0f};
    EXPECT_THROW((void)GetBeautyResult(m), FloatOverflow);
}

}  // namespace
