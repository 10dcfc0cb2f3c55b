// The live analysis of a measurement: its rows for the worked examples, for an incomplete
// measurement and for a zero denominator, and its figures against the report's own computation.
#include "score/ScoreAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "score/FigureText.h"
#include "score/ScoreRatios.h"
#include "tests/support/MeasureFixture.h"

namespace {

using testsupport::Digits;
using testsupport::Distances;
using testsupport::MeasureWith;

struct AnalysisCase
{
    const char* what;
    Distances input;
    ScoreAnalysis::State state;
    std::vector<std::string> ratios;  // each row's value, or its failure, or "missing"
    std::vector<int> missing;
    const char* beauty;  // the report's texts when scored, the failure otherwise
    const char* rank;
    const char* per;
};

class Analysis : public ::testing::TestWithParam<AnalysisCase>
{
};

TEST_P(Analysis, RowsAndFigures)
{
    const AnalysisCase& c = GetParam();
    const ScoreAnalysis a = AnalyseMeasurement(MeasureWith(c.input), ".");
    EXPECT_EQ(a.state, c.state);
    EXPECT_EQ(a.missing, c.missing);
    ASSERT_EQ(c.ratios.size(), a.ratios.size());
    for (std::size_t i = 0; i < a.ratios.size(); ++i) {
        const RatioRow& row = a.ratios[i];
        const std::string shown = row.missing ? "missing" : row.failed ? row.failure : Digits(row.value);
        EXPECT_EQ(shown, c.ratios[i]) << "r" << i << " " << row.formula;
    }
    switch (a.state) {
    case ScoreAnalysis::State::Scored:
        EXPECT_EQ(a.result.BeautyText, c.beauty);
        EXPECT_EQ(a.result.RankText, c.rank);
        EXPECT_EQ(a.result.PerText, c.per);
        break;
    case ScoreAnalysis::State::Failed: EXPECT_EQ(a.failure, c.beauty); break;
    case ScoreAnalysis::State::Incomplete: EXPECT_TRUE(a.result.BeautyText.empty()); break;
    }
}

const std::string Div0 = "Floating point division by zero";

const AnalysisCase Cases[] = {
    {"first worked example",
     {80, 100, 33, 50, 50, 100, 60, 20, 60, 40},
     ScoreAnalysis::State::Scored,
     {"1.6", "1.6", "1.6666666", "1.6", "1.6666666", "1.6", "1.6666666", "1.6666666"},
     {},
     "15",
     "95.27",
     "99.3"},
    {"second worked example, a negative ratio and error texts",
     {1000, 100, 100, 100, 100, 100, 100, 100, 100, 50},
     ScoreAnalysis::State::Scored,
     {"10", "2", "2", "0", "1", "2", "2", "1"},
     {},
     "error",
     "error",
     "error"},
    {"incomplete: items 3 and 7 missing",
     {80, 100, 0, 50, 50, 100, 0, 20, 60, 40},
     ScoreAnalysis::State::Incomplete,
     {"1.6", "1.6", "1.6666666", "1.6", "missing", "1.6", "1.6666666", "1.6666666"},
     {3, 7},
     "",
     "",
     ""},
    {"division by zero: D6 equals E",
     {80, 100, 33, 50, 50, 100, 60, 20, 60, 100},
     ScoreAnalysis::State::Failed,
     {"1.6", "1.6", Div0, "1.6", "1.6666666", "1.6", Div0, "1.6666666"},
     {},
     "Floating point division by zero",
     "",
     ""},
};

INSTANTIATE_TEST_SUITE_P(WorkedIncompleteDivisionByZero, Analysis, ::testing::ValuesIn(Cases));

TEST(Analysis, FiguresAreTheReportsOwn)
{
    MeasureSet m = MeasureWith({81, 103, 30, 52, 49, 98, 61, 22, 59, 37});
    const ScoreAnalysis a = AnalyseMeasurement(m, ",");
    const TBeautyResult report = ScoreMeasurement(m, ",");
    ASSERT_EQ(a.state, ScoreAnalysis::State::Scored);
    EXPECT_EQ(a.result.Beauty, report.Beauty);
    EXPECT_EQ(a.result.Rank, report.Rank);
    EXPECT_EQ(a.result.Per, report.Per);
    EXPECT_EQ(a.result.BeautyText, report.BeautyText);
    EXPECT_EQ(a.result.RankText, report.RankText);
    EXPECT_EQ(a.result.PerText, report.PerText);
    // The deviation of each row is its distance from the golden ratio in percent of it.
    for (const RatioRow& row : a.ratios)
        EXPECT_NEAR(row.deviationPercent, (std::abs(row.value) - 1.6180339887f) * 100.0f / 1.6180339887f, 1e-4f)
            << row.formula;
    // The rows average to the mean the figures come from, and the curve place is that mean's.
    EXPECT_EQ(BeautyFiguresForMean(a.meanRatio).Beauty, report.Beauty);
    EXPECT_NEAR(a.curveX, 2.0f * std::abs(1.6180339887f - a.meanRatio) * 100.0f / 1.6180339887f, 1e-4f);
}

// Each ratio's item list names exactly the distances its formula reads (E is the face position,
// which reads item 8), so "missing" marks the rows the user still has to measure.
TEST(ScoreRatioTable, ItemsMatchTheFormulaText)
{
    for (const ScoreRatioForm& form : ScoreRatioForms()) {
        std::vector<int> named;
        for (std::size_t i = 0; i < form.formula.size(); ++i) {
            if (form.formula[i] == 'D')
                named.push_back(form.formula[i + 1] - '0');
            else if (form.formula[i] == 'E')
                named.push_back(8);
        }
        std::sort(named.begin(), named.end());
        named.erase(std::unique(named.begin(), named.end()), named.end());
        std::vector<int> items;
        for (int item : form.items)
            if (item != 0)
                items.push_back(item);
        EXPECT_EQ(items, named) << form.formula;
    }
}

// The formula text is what the table computes: distances 2, 3, 5, 7, 11, ... make every term a
// distinct number, so a term read from the wrong distance shows.
TEST(ScoreRatioTable, TermsFollowTheFormulaText)
{
    MeasureSet m = MeasureWith({2, 3, 5, 7, 11, 13, 17, 19, 23, 6});
    m.IsCalceFacePosition();
    const long double D[10] = {0,
                               m.Distances[0],
                               m.Distances[1],
                               m.Distances[2],
                               m.Distances[3],
                               m.Distances[4],
                               m.Distances[5],
                               m.Distances[6],
                               m.Distances[7],
                               m.Distances[8]};
    const long double E = m.FacePosition;
    const ScoreRatioTerms expected[] = {
        {D[1], D[5]}, {D[9] + D[6], D[6]}, {D[6], D[6] - E}, {D[6] - D[8], D[4]},
        {D[2], D[7]}, {D[9] + D[6], D[2]}, {D[2], D[6] - E}, {D[6], D[9]},
    };
    const auto terms = ScoreRatioTermsOf(m);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        EXPECT_EQ(terms[i].numerator, expected[i].numerator) << ScoreRatioForms()[i].formula;
        EXPECT_EQ(terms[i].denominator, expected[i].denominator) << ScoreRatioForms()[i].formula;
    }
}

}  // namespace
