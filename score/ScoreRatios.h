#pragma once
// The eight ratios of the score and how each is formed from the nine distances D1..D9 and the
// face position E. The score (BeautyScore.h) and the live analysis (ScoreAnalysis.h) both read
// them from this one table, so what the panel shows is what the report is computed from.
//
// Every term is formed in x87 extended precision (long double on x86-64) from the stored 32-bit
// distances; a ratio is rounded to a 32-bit float where it is stored.
#include <array>
#include <string_view>

#include "measure/MeasureSet.h"

struct ScoreRatioTerms
{
    long double numerator = 0.0L;
    long double denominator = 0.0L;
};

struct ScoreRatioForm
{
    std::string_view formula;                                                      // how it reads, e.g. "D1 / D5"
    std::array<int, 3> items;                                                      // the items it reads; 0 pads
    ScoreRatioTerms (*terms)(const std::array<long double, 9>& d, long double e);  // d[0] is D1
};

inline constexpr std::size_t ScoreRatioCount = 8;

// The ratios in the score's order r0..r7.
const std::array<ScoreRatioForm, ScoreRatioCount>& ScoreRatioForms();

// The terms of every ratio from the measurement's distances and face position as they stand (the
// caller recomputes them first with IsCalceFacePosition).
std::array<ScoreRatioTerms, ScoreRatioCount> ScoreRatioTermsOf(const MeasureSet& measure);

// The ratio as the score stores it. Throws FloatDivisionByZero for a zero denominator and
// FloatOverflow for a quotient out of the float range (see BeautyScore.h).
float StoreScoreRatio(const ScoreRatioTerms& terms);
