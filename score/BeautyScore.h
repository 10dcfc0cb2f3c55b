#pragma once
// The beauty score: eight ratios of the nine distances, their mean absolute value compared with
// the golden ratio. Stored figures are 32-bit floats; every intermediate step runs in x87 extended
// precision (long double on x86-64), and a value is rounded to float exactly where it is stored.

#include <array>
#include <stdexcept>
#include <string>

#include "measure/MeasureSet.h"

struct TBeautyResult
{
    float Beauty = 0.0f;      // |phi - m| x 1000; -1 when the measurement is incomplete
    float Rank = 0.0f;        // 100 - 5 x (deviation in percent of phi); 0 at 20 %
    float Per = 0.0f;         // share of people with less beautiful faces, in percent
    float Dispersion = 0.0f;  // -1 when incomplete, else 0 (no dispersion is computed)
    int RatioCount = 0;       // 8; -1 when incomplete
    std::string BeautyText;   // the report's texts; filled by the "Get Beauty Index" command
    std::string RankText;
    std::string PerText;
};

// The arithmetic failure of a zero denominator (D6 - FacePosition), with the run-time message.
class FloatDivisionByZero : public std::domain_error
{
public:
    FloatDivisionByZero()
        : std::domain_error("Floating point division by zero")
    {}
};

// A ratio too large for a 32-bit float (only reachable with absurd distances).
class FloatOverflow : public std::overflow_error
{
public:
    FloatOverflow()
        : std::overflow_error("Floating point overflow")
    {}
};

// The golden ratio the ratios are compared with, and the spread of the normal curve the Per figure
// is read from (x is twice the deviation in percent of phi).
inline constexpr long double ScoreGoldenRatio = 1.6180339887L;
inline constexpr long double ScoreCurveSigma = 16.34374321L;

// Rounds an extended value to the float it is stored as; a value out of the float range throws
// FloatOverflow, as the floating-point unit fails on that store.
float StoreScoreFloat(long double value);

// The mean absolute value of the eight stored ratios, summed left to right.
float MeanAbsoluteRatio(const std::array<float, 8>& ratios);

// The deviation of the mean ratio m from phi in percent of phi, as stored for the curve.
float DeviationPercent(float meanRatio);

// The height of the normal curve at x (twice the deviation in percent), 1 at its peak x = 0.
long double ScoreCurveShare(long double x);

// Recomputes the measurement's distances and scores them. An incomplete measurement gives
// Beauty -1, Dispersion -1, RatioCount -1. Throws FloatDivisionByZero when D6 equals
// FacePosition. Texts are left empty.
TBeautyResult GetBeautyResult(MeasureSet& measure);

// The figures for a given mean absolute ratio m (Beauty, Rank, Per; RatioCount 8).
TBeautyResult BeautyFiguresForMean(float meanRatio);
