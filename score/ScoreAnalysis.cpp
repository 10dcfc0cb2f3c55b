#include "score/ScoreAnalysis.h"

#include <cmath>
#include <exception>

#include "score/FigureText.h"

namespace {

using Ext = long double;

struct RatioForm
{
    const char* formula;
    std::vector<int> items;
    Ext (*numerator)(const std::array<Ext, 9>& d, Ext e);
    Ext (*denominator)(const std::array<Ext, 9>& d, Ext e);
};

// The eight ratios of the score, in its order; d[0] is D1.
const std::array<RatioForm, 8>& RatioForms()
{
    static const std::array<RatioForm, 8> forms{{
        {"D1 / D5", {1, 5}, [](const auto& d, Ext) { return d[0]; }, [](const auto& d, Ext) { return d[4]; }},
        {"(D9 + D6) / D6", {6, 9}, [](const auto& d, Ext) { return d[8] + d[5]; },
         [](const auto& d, Ext) { return d[5]; }},
        {"D6 / (D6 - E)", {6, 8}, [](const auto& d, Ext) { return d[5]; },
         [](const auto& d, Ext e) { return d[5] - e; }},
        {"(D6 - D8) / D4", {4, 6, 8}, [](const auto& d, Ext) { return d[5] - d[7]; },
         [](const auto& d, Ext) { return d[3]; }},
        {"D2 / D7", {2, 7}, [](const auto& d, Ext) { return d[1]; }, [](const auto& d, Ext) { return d[6]; }},
        {"(D9 + D6) / D2", {2, 6, 9}, [](const auto& d, Ext) { return d[8] + d[5]; },
         [](const auto& d, Ext) { return d[1]; }},
        {"D2 / (D6 - E)", {2, 6, 8}, [](const auto& d, Ext) { return d[1]; },
         [](const auto& d, Ext e) { return d[5] - e; }},
        {"D6 / D9", {6, 9}, [](const auto& d, Ext) { return d[5]; }, [](const auto& d, Ext) { return d[8]; }},
    }};
    return forms;
}

} // namespace

ScoreAnalysis AnalyseMeasurement(MeasureSet measure, std::string_view decimalSeparator)
{
    ScoreAnalysis analysis;
    const bool complete = measure.IsCalceFacePosition();
    analysis.distances = measure.Distances;
    analysis.facePosition = measure.FacePosition;
    for (int item = 1; item <= MeasureSet::ItemCount; ++item)
        if (measure.Distances[static_cast<std::size_t>(item - 1)] == 0.0f)
            analysis.missing.push_back(item);

    std::array<Ext, 9> d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = measure.Distances[i];
    const Ext e = measure.FacePosition;
    const Ext phi = 1.6180339887L;
    for (std::size_t i = 0; i < analysis.ratios.size(); ++i) {
        const RatioForm& form = RatioForms()[i];
        RatioRow& row = analysis.ratios[i];
        row.formula = form.formula;
        row.items = form.items;
        for (int item : form.items)
            if (measure.Distances[static_cast<std::size_t>(item - 1)] == 0.0f)
                row.missing = true;
        const Ext denominator = form.denominator(d, e);
        if (denominator == 0.0L) {
            row.failed = true;
            row.failure = FloatDivisionByZero().what();
            continue;
        }
        const Ext quotient = form.numerator(d, e) / denominator;
        if (!std::isfinite(quotient) || std::fabs(quotient) > static_cast<Ext>(3.40282346638528859812e+38L)) {
            row.failed = true;
            row.failure = FloatOverflow().what();
            continue;
        }
        row.value = static_cast<float>(quotient);
        row.deviationPercent = static_cast<float>((std::fabs(static_cast<Ext>(row.value)) - phi) * 100.0L / phi);
    }

    if (!complete) {
        analysis.state = ScoreAnalysis::State::Incomplete;
        return analysis;
    }
    try {
        analysis.result = ScoreMeasurement(measure, decimalSeparator);
        analysis.state = ScoreAnalysis::State::Scored;
    } catch (const std::exception& failure) {
        analysis.state = ScoreAnalysis::State::Failed;
        analysis.failure = failure.what();
    }
    return analysis;
}
