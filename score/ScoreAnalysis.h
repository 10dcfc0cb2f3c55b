#pragma once
// The live analysis of a measurement, apart from any widget: the nine distances, the eight ratios
// of the score beside the golden ratio with each one's deviation, which items are still missing,
// and once the measurement is complete the three figures exactly as the report sends them
// (computed by ScoreMeasurement, the same call the "Get Beauty Index" command makes). The ratios
// come from the score's own table (ScoreRatios.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "measure/MeasureSet.h"
#include "score/BeautyScore.h"

inline constexpr float AnalysisGoldenRatio = static_cast<float>(ScoreGoldenRatio);

struct RatioRow
{
    std::string_view formula;       // how the ratio is formed, e.g. "D1 / D5"
    std::vector<int> items;         // the items it reads
    bool missing = false;           // one of its items is not measured yet
    bool failed = false;            // its denominator is zero or the quotient overflows
    std::string failure;            // the arithmetic message when failed
    float value = 0.0f;             // the ratio as the score stores it
    float deviationPercent = 0.0f;  // (|value| - phi) in percent of phi, signed
};

struct ScoreAnalysis
{
    enum class State { Incomplete, Failed, Scored };

    std::array<float, 9> distances{};  // D1..D9 in photo pixels
    float facePosition = 0.0f;
    std::vector<int> missing;  // items 1..9 whose distance is still zero
    std::array<RatioRow, 8> ratios;
    State state = State::Incomplete;
    std::string failure;     // the score's failure message when Failed
    TBeautyResult result;    // with its texts, when Scored
    float meanRatio = 0.0f;  // the mean absolute ratio, when Scored
    float curveX = 0.0f;     // the user's place on the normal curve (twice the deviation
                             // in percent of phi), when Scored
};

// Analyses a copy of the measurement; never throws for an arithmetic failure, which it reports.
ScoreAnalysis AnalyseMeasurement(MeasureSet measure, std::string_view decimalSeparator);
