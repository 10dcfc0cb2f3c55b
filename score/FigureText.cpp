/*
 * Turns the stored float figures into the report's texts. NumberText writes a long double in plain
 * decimal with at most 15 significant digits and the caller's separator. WriteFigureTexts cuts
 * Beauty, Rank and Per at extended precision and writes them through NumberText. ScoreMeasurement
 * chains the score with its texts.
 */
#include "score/FigureText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 15;

}  // namespace

std::string NumberText(long double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0.0L)
        return "0";  // also for -0

    // d.dddddddddddddde+x: the digits and the exponent, independent of the C locale.
    char scientific[64];
    // Precision 14 after the point gives 15 significant digits, e.g. 45.66 becomes
    // "4.56600000000000e+01", whatever the C locale.
    const auto [end, failed] = std::to_chars(scientific, scientific + sizeof scientific, value,
                                             std::chars_format::scientific, SignificantDigits - 1);
    if (failed != std::errc())
        return "0";
    const std::string_view text(scientific, static_cast<std::size_t>(end - scientific));
    const std::size_t mark = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    // Only the digits are kept, without sign or point: "456600000000000", which the loop below
    // trims to "4566".
    for (const char c : text.substr(0, mark))
        if (c >= '0' && c <= '9')
            digits += c;
    const int exponent = std::atoi(std::string(text.substr(mark + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The decimal point falls after digit number exponent + 1.
    const int pointAt = exponent + 1;
    std::string integer;
    std::string fraction;
    // Three cases. "5e-02" has pointAt -1 and gives "0" and "05", i.e. 0.05. "1.2e+03" has pointAt
    // 4, past the digits "12", and gives 1200. "4566" with pointAt 2 splits into 45 and 66.
    if (pointAt <= 0) {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        integer = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        integer = digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }

    std::string result = negative ? "-" : "";
    result += integer;
    if (!fraction.empty())
        result.append(decimalSeparator).append(fraction);
    return result;
}

bool IsIncompleteResult(const TBeautyResult& result)
{
    // GetBeautyResult sets exactly -1 for an incomplete measurement; a complete Beauty is |phi -
    // m| x 1000 and never negative.
    return result.Beauty == -1.0f;
}

void WriteFigureTexts(TBeautyResult& result, std::string_view decimalSeparator)
{
    if (IsIncompleteResult(result))
        return;
    // The negated test also catches a NaN Rank, so Rank at or below 0, or not a number, writes
    // "error" three times.
    if (!(result.Rank > 0.0f)) {
        result.BeautyText = result.RankText = result.PerText = std::string(FigureErrorText);
        return;
    }
    using Ext = long double;
    result.BeautyText = NumberText(std::trunc(static_cast<Ext>(result.Beauty)), decimalSeparator);
    result.RankText = NumberText(std::trunc(static_cast<Ext>(result.Rank) * 100.0L) / 100.0L, decimalSeparator);
    // For example, Per 12.39 becomes 123.9, is cut to 123, and reads 12.3.
    result.PerText = NumberText(std::trunc(static_cast<Ext>(result.Per) * 10.0L) / 10.0L, decimalSeparator);
}

TBeautyResult ScoreMeasurement(MeasureSet& measure, std::string_view decimalSeparator)
{
    TBeautyResult result = GetBeautyResult(measure);
    WriteFigureTexts(result, decimalSeparator);
    return result;
}
