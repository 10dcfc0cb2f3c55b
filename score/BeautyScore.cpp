#include "score/BeautyScore.h"

#include <cmath>

#include "score/ScoreRatios.h"

namespace {

using Ext = long double;  // 80-bit extended on x86-64

constexpr Ext TwoPi = 6.283185307179586477L;
constexpr Ext CurveDivisor = 534.2358842288422L;  // 2 sigma^2, stored on its own
constexpr Ext CurvePeak = 0.02440948L;            // 1 / (sqrt(2 pi) sigma) to 7 digits

constexpr float NumberOfRatios = 8.0f;
constexpr float BeautyFactor = 1000.0f;
constexpr float PercentFactor = 100.0f;
constexpr float CurveNumerator = 1.0f;
constexpr float CurveDeviationScale = 2.0f;
constexpr float CurveCentre = 0.0f;
constexpr float RankZeroDeviation = 20.0f;  // deviation in percent at which Rank reaches 0

}  // namespace

float StoreScoreFloat(Ext value)
{
    if (!std::isfinite(value) || std::fabs(value) > static_cast<Ext>(3.40282346638528859812e+38L))
        throw FloatOverflow();
    return static_cast<float>(value);
}

float MeanAbsoluteRatio(const std::array<float, 8>& ratios)
{
    Ext sum = 0.0L;
    for (const float value : ratios)  // left to right, as the figures are defined
        sum += std::fabs(static_cast<Ext>(value));
    return StoreScoreFloat(sum / NumberOfRatios);
}

float DeviationPercent(float meanRatio)
{
    return StoreScoreFloat(std::fabs(ScoreGoldenRatio - static_cast<Ext>(meanRatio)) * PercentFactor
                           / ScoreGoldenRatio);
}

Ext ScoreCurveShare(Ext x)
{
    return std::exp(-(x * x) / CurveDivisor);
}

TBeautyResult BeautyFiguresForMean(float meanRatio)
{
    TBeautyResult result;
    const Ext m = meanRatio;
    const Ext deviation = std::fabs(ScoreGoldenRatio - m);

    result.RatioCount = static_cast<int>(NumberOfRatios);
    result.Beauty = StoreScoreFloat(deviation * BeautyFactor);
    const float d = DeviationPercent(meanRatio);

    const Ext k = CurveNumerator / (std::sqrt(TwoPi) * ScoreCurveSigma) * PercentFactor;
    const Ext x = CurveDeviationScale * static_cast<Ext>(d) - CurveCentre;
    result.Per = StoreScoreFloat(std::fabs(k * ScoreCurveShare(x) / CurvePeak));

    // Rank is formed afresh from m, not from the stored d.
    result.Rank = StoreScoreFloat(PercentFactor
                                  - (deviation * PercentFactor / ScoreGoldenRatio) * PercentFactor / RankZeroDeviation);
    result.Dispersion = 0.0f;
    return result;
}

TBeautyResult GetBeautyResult(MeasureSet& measure)
{
    if (!measure.IsCalceFacePosition()) {
        TBeautyResult incomplete;
        incomplete.RatioCount = -1;
        incomplete.Dispersion = -1.0f;
        incomplete.Beauty = -1.0f;
        return incomplete;
    }

    // In the score's order: the first failing ratio is the one reported.
    const std::array<ScoreRatioTerms, ScoreRatioCount> terms = ScoreRatioTermsOf(measure);
    std::array<float, ScoreRatioCount> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = StoreScoreRatio(terms[i]);
    return BeautyFiguresForMean(MeanAbsoluteRatio(r));
}
