#pragma once
// The live analysis panel: the nine distances, the eight ratios beside the golden ratio with each
// deviation as a bar, and the report's three figures with the user's place on the normal curve
// once the measurement is complete; otherwise the missing items or the arithmetic failure. It only
// draws a ScoreAnalysis (score/ScoreAnalysis.h); the window refreshes it on every store.
#include <QString>
#include <QWidget>

#include "score/ScoreAnalysis.h"

class TAnalysisPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TAnalysisPanel(QWidget* parent = nullptr);

    void setAnalysis(const ScoreAnalysis& analysis);
    const ScoreAnalysis& analysis() const { return m_analysis; }
    // The translated caption before the list of missing items.
    void setMissingCaption(const QString& caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScoreAnalysis m_analysis;
    QString m_missingCaption = QStringLiteral("Still to measure:");
};
