/*
 * Keeps the eight ratio formulas in one static table, each with its text, its items and a term
 * function. It forms every ratio's numerator and denominator at extended precision from a
 * measurement, and rounds one quotient to the stored float.
 */
#include "score/ScoreRatios.h"

#include "score/BeautyScore.h"

namespace {

using Ext = long double;
using D = std::array<Ext, 9>;

}  // namespace

const std::array<ScoreRatioForm, ScoreRatioCount>& ScoreRatioForms()
{
    // clang-format off
    static const std::array<ScoreRatioForm, ScoreRatioCount> forms{{
        {"D1 / D5", {1, 5, 0}, [](const D& d, Ext) { return ScoreRatioTerms{d[0], d[4]}; }},
        {"(D9 + D6) / D6", {6, 9, 0}, [](const D& d, Ext) { return ScoreRatioTerms{d[8] + d[5], d[5]}; }},
        {"D6 / (D6 - E)", {6, 8, 0}, [](const D& d, Ext e) { return ScoreRatioTerms{d[5], d[5] - e}; }},
        {"(D6 - D8) / D4", {4, 6, 8}, [](const D& d, Ext) { return ScoreRatioTerms{d[5] - d[7], d[3]}; }},
        {"D2 / D7", {2, 7, 0}, [](const D& d, Ext) { return ScoreRatioTerms{d[1], d[6]}; }},
        {"(D9 + D6) / D2", {2, 6, 9}, [](const D& d, Ext) { return ScoreRatioTerms{d[8] + d[5], d[1]}; }},
        {"D2 / (D6 - E)", {2, 6, 8}, [](const D& d, Ext e) { return ScoreRatioTerms{d[1], d[5] - e}; }},
        {"D6 / D9", {6, 9, 0}, [](const D& d, Ext) { return ScoreRatioTerms{d[5], d[8]}; }},
    }};
    // clang-format on
    return forms;
}

std::array<ScoreRatioTerms, ScoreRatioCount> ScoreRatioTermsOf(const MeasureSet& measure)
{
    // Distances are widened to long double first, so that sums and differences such as D9 + D6 are
    // formed at extended precision.
    D d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = measure.Distances[i];
    const Ext e = measure.FacePosition;
    std::array<ScoreRatioTerms, ScoreRatioCount> terms;
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] = ScoreRatioForms()[i].terms(d, e);
    return terms;
}

float StoreScoreRatio(const ScoreRatioTerms& terms)
{
    // Only an exact zero is refused here; a tiny nonzero denominator gives a huge quotient, which
    // StoreScoreFloat may refuse as FloatOverflow.
    if (terms.denominator == 0.0L)
        throw FloatDivisionByZero();
    return StoreScoreFloat(terms.numerator / terms.denominator);
}
