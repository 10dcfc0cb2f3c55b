/*
 * Builds the panel's view of a measurement from the shared ratio table, and scores it through the
 * report's own path once it is complete. Each ratio is computed on its own, so a failing quotient
 * marks only its row. The full score then comes from ScoreMeasurement. An exception from it puts
 * the whole analysis in Failed, with its message.
 */
#include "score/ScoreAnalysis.h"

#include <cmath>
#include <exception>

#include "score/FigureText.h"
#include "score/ScoreRatios.h"

ScoreAnalysis AnalyseMeasurement(MeasureSet measure, std::string_view decimalSeparator)
{
    ScoreAnalysis analysis;
    // This recomputes the copy's distances and face position before they are read below, and the
    // ratio terms depend on them; since the measurement is a copy, the caller's stays untouched.
    const bool complete = measure.IsCalceFacePosition();
    analysis.distances = measure.Distances;
    analysis.facePosition = measure.FacePosition;
    for (int item = 1; item <= MeasureSet::ItemCount; ++item)
        if (measure.Distances[static_cast<std::size_t>(item - 1)] == 0.0f)
            analysis.missing.push_back(item);

    const std::array<ScoreRatioTerms, ScoreRatioCount> terms = ScoreRatioTermsOf(measure);
    for (std::size_t i = 0; i < analysis.ratios.size(); ++i) {
        const ScoreRatioForm& form = ScoreRatioForms()[i];
        RatioRow& row = analysis.ratios[i];
        row.formula = form.formula;
        for (int item : form.items) {
            // Zero only pads a form's item list.
            if (item == 0)
                continue;
            row.items.push_back(item);
            if (measure.Distances[static_cast<std::size_t>(item - 1)] == 0.0f)
                row.missing = true;
        }
        try {
            row.value = StoreScoreRatio(terms[i]);
        } catch (const std::exception& failure) {
            row.failed = true;
            row.failure = failure.what();
            // A failed row keeps value and deviation at 0.
            continue;
        }
        // Signed, e.g. value 1.5 gives (1.5 - 1.618) x 100 / 1.618, about -7.3.
        row.deviationPercent = static_cast<float>((std::fabs(static_cast<long double>(row.value)) - ScoreGoldenRatio)
                                                  * 100.0L / ScoreGoldenRatio);
    }

    if (!complete) {
        analysis.state = ScoreAnalysis::State::Incomplete;
        return analysis;
    }
    try {
        analysis.result = ScoreMeasurement(measure, decimalSeparator);
        analysis.state = ScoreAnalysis::State::Scored;
        // The mean is taken from the rows' stored floats, which are the ones GetBeautyResult
        // averaged; had any row failed, ScoreMeasurement would have thrown before this point.
        std::array<float, ScoreRatioCount> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = analysis.ratios[i].value;
        analysis.meanRatio = MeanAbsoluteRatio(values);
        // Twice the deviation in percent, the same x that BeautyFiguresForMean reads the curve at.
        analysis.curveX = 2.0f * DeviationPercent(analysis.meanRatio);
    } catch (const std::exception& failure) {
        analysis.state = ScoreAnalysis::State::Failed;
        analysis.failure = failure.what();
    }
    return analysis;
}
