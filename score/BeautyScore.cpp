#include "score/BeautyScore.h"

#include <array>
#include <cmath>

namespace {

using Ext = long double;  // 80-bit extended on x86-64

constexpr Ext GoldenRatio = 1.6180339887L;
constexpr Ext TwoPi = 6.283185307179586477L;
constexpr Ext Sigma = 16.34374321L;             // spread of the normal curve
constexpr Ext CurveDivisor = 534.2358842288422L;  // 2 sigma^2, stored on its own
constexpr Ext CurvePeak = 0.02440948L;          // 1 / (sqrt(2 pi) sigma) to 7 digits

constexpr float NumberOfRatios = 8.0f;
constexpr float BeautyFactor = 1000.0f;
constexpr float PercentFactor = 100.0f;
constexpr float CurveNumerator = 1.0f;
constexpr float CurveDeviationScale = 2.0f;
constexpr float CurveCentre = 0.0f;
constexpr float RankZeroDeviation = 20.0f;  // deviation in percent at which Rank reaches 0

// Rounds an extended value to the float it is stored as; a value out of float range fails as
// the floating-point unit would on that store.
float store(Ext value)
{
    if (!std::isfinite(value) || std::fabs(value) > static_cast<Ext>(3.40282346638528859812e+38L))
        throw FloatOverflow();
    return static_cast<float>(value);
}

float ratio(Ext numerator, Ext denominator)
{
    if (denominator == 0.0L)
        throw FloatDivisionByZero();
    return store(numerator / denominator);
}

} // namespace

TBeautyResult BeautyFiguresForMean(float meanRatio)
{
    TBeautyResult result;
    const Ext m = meanRatio;
    const Ext deviation = std::fabs(GoldenRatio - m);

    result.RatioCount = static_cast<int>(NumberOfRatios);
    result.Beauty = store(deviation * BeautyFactor);
    const float d = store(deviation * PercentFactor / GoldenRatio);

    const Ext k = CurveNumerator / (std::sqrt(TwoPi) * Sigma) * PercentFactor;
    const Ext x = CurveDeviationScale * static_cast<Ext>(d) - CurveCentre;
    result.Per = store(std::fabs(k * std::exp(-(x * x) / CurveDivisor) / CurvePeak));

    // Rank is formed afresh from m, not from the stored d.
    result.Rank = store(PercentFactor - (deviation * PercentFactor / GoldenRatio) * PercentFactor /
                                            RankZeroDeviation);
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

    const auto& dist = measure.Distances;
    const Ext D1 = dist[0], D2 = dist[1], D4 = dist[3], D5 = dist[4];
    const Ext D6 = dist[5], D7 = dist[6], D8 = dist[7], D9 = dist[8];
    const Ext E = measure.FacePosition;

    const std::array<float, 8> r = {
        ratio(D1, D5),
        ratio(D9 + D6, D6),
        ratio(D6, D6 - E),
        ratio(D6 - D8, D4),
        ratio(D2, D7),
        ratio(D9 + D6, D2),
        ratio(D2, D6 - E),
        ratio(D6, D9),
    };

    Ext sum = 0.0L;
    for (const float value : r)  // left to right, as the figures are defined
        sum += std::fabs(static_cast<Ext>(value));
    const float mean = store(sum / NumberOfRatios);
    return BeautyFiguresForMean(mean);
}
