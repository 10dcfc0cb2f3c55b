#pragma once
// The texts of the three figures as the report shows them: cut toward zero, never rounded
// (Beauty to an integer, Rank to two decimals, Per to one), written without trailing zeros and
// with the decimal separator of the user's locale.
#include <string>
#include <string_view>

#include "score/BeautyScore.h"

// A number in general format: at most 15 significant digits (rounded to nearest), no trailing
// zeros, no thousands separators, never an exponent. decimalSeparator stands between the integer
// and the fraction digits (UTF-8; "." or "," in practice).
std::string NumberText(long double value, std::string_view decimalSeparator);

// The text of every figure that is not a number.
inline constexpr std::string_view FigureErrorText = "error";

// True for the result of an incomplete measurement (Beauty exactly -1).
bool IsIncompleteResult(const TBeautyResult& result);

// Writes BeautyText, RankText and PerText of a complete result: the cut figures when Rank is
// above 0, "error" three times otherwise. An incomplete result keeps its texts empty.
// The products are formed at extended precision from the stored floats, so the float nearest
// 45.67 (slightly below it) reads 45.66.
void WriteFigureTexts(TBeautyResult& result, std::string_view decimalSeparator);

// One scoring of a measurement, figures and texts: GetBeautyResult, then WriteFigureTexts.
// Shared by every place that shows the score. Throws what GetBeautyResult throws.
TBeautyResult ScoreMeasurement(MeasureSet& measure, std::string_view decimalSeparator);
