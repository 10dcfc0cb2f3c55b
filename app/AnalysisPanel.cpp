/*
 * Paints a ScoreAnalysis in one pass down a running text baseline: the distance rows, the face
 * position, and one row per ratio with its value and deviation bar. The state then selects the
 * missing items, the failure text, or the three report figures over a curve chart. The two setters
 * store a copy and schedule a repaint, and painting reads only that copy.
 */
#include "app/AnalysisPanel.h"

#include "platform/core/Utf8Text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int RowHeight = 16;
constexpr int Margin = 6;
constexpr float BarRangePercent = 20.0f;  // a bar at full length is a deviation of 20 %

QString Number(float value, int decimals)
{
    return QString::number(static_cast<double>(value), 'f', decimals);
}

}  // namespace

TAnalysisPanel::TAnalysisPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AnalysisPanel"));
    setMinimumWidth(300);
}

void TAnalysisPanel::setAnalysis(const ScoreAnalysis& analysis)
{
    m_analysis = analysis;
    update();
}

void TAnalysisPanel::setMissingCaption(const QString& caption)
{
    m_missingCaption = caption;
    update();
}

QSize TAnalysisPanel::sizeHint() const
{
    // 6 * 2 + 16 * 26 + 90 = 518 pixels high, 310 wide.
    return {310, Margin * 2 + RowHeight * 26 + 90};
}

void TAnalysisPanel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    const int w = width() - 2 * Margin;
    // y is a text baseline: the first one is 6 + 16 - 4 = 18, four pixels above the row's bottom,
    // and each line() moves it down one row.
    int y = Margin + RowHeight - 4;
    const auto line = [&](const QString& text) {
        p.drawText(Margin, y, text);
        y += RowHeight;
    };

    for (std::size_t i = 0; i < m_analysis.distances.size(); ++i)
        line(QStringLiteral("D%1  %2").arg(i + 1).arg(Number(m_analysis.distances[i], 1)));
    line(QStringLiteral("E  %1").arg(Number(m_analysis.facePosition, 1)));
    // Half a row of space between the blocks.
    y += RowHeight / 2;

    line(QStringLiteral("\u03c6 = 1.618"));
    // Columns: the ratio's name, its formula, its value, its deviation bar.
    const int formulaLeft = Margin + 26, valueLeft = formulaLeft + 104;
    // At a width of 310, w is 298, and the columns start at 32, 136 and 194, giving a bar width of
    // max(40, 6 + 298 - 194) = 110. The bar width never drops below 40 pixels, even on a narrower
    // panel.
    const int barLeft = valueLeft + 58, barWidth = std::max(40, Margin + w - barLeft);
    for (std::size_t i = 0; i < m_analysis.ratios.size(); ++i) {
        const RatioRow& row = m_analysis.ratios[i];
        QString value;
        if (row.missing)
            value = QStringLiteral("\u2013");
        else if (row.failed)
            value = QString::fromStdString(row.failure);
        else
            value = Number(row.value, 4);
        // Ratio names count from r0, distance names from D1.
        p.drawText(Margin, y, QStringLiteral("r%1").arg(i));
        p.drawText(formulaLeft, y, platform::FromUtf8(row.formula));
        // A failure names itself in full below the rows; here it takes what room there is.
        p.drawText(valueLeft, y, p.fontMetrics().elidedText(value, Qt::ElideRight, Margin + w - valueLeft));
        if (!row.missing && !row.failed) {
            // The deviation from phi as a bar from the middle: right above phi, left below it.
            const float share = std::clamp(row.deviationPercent / BarRangePercent, -1.0f, 1.0f);
            const int middle = barLeft + barWidth / 2;
            // With a bar width of 110, a half is 55 and a share of 0.5 gives lround(27.5) = 28
            // pixels. A share of -0.5 gives -28, drawn from middle - 28 with width 28.
            const int length = static_cast<int>(std::lround(static_cast<double>(share) * (barWidth / 2)));
            // A zero length still draws a one-pixel bar, so an exact match to phi stays visible.
            const QRect bar = length >= 0 ? QRect(middle, y - 10, std::max(length, 1), 8)
                                          : QRect(middle + length, y - 10, -length, 8);
            // The colour uses the unclamped deviation: green under 5 % either way, orange from
            // there on.
            p.fillRect(bar, std::fabs(row.deviationPercent) < 5.0f ? QColor(60, 160, 60) : QColor(200, 90, 40));
            // The tick at the middle marks phi itself.
            p.drawLine(middle, y - 12, middle, y);
        }
        y += RowHeight;
    }
    y += RowHeight / 2;

    switch (m_analysis.state) {
    case ScoreAnalysis::State::Incomplete: {
        QStringList items;
        // The missing item numbers are shown on one line, joined by commas.
        for (int item : m_analysis.missing)
            items << QString::number(item);
        line(m_missingCaption);
        line(items.join(QStringLiteral(", ")));
        break;
    }
    case ScoreAnalysis::State::Failed: line(QString::fromStdString(m_analysis.failure)); break;
    case ScoreAnalysis::State::Scored: {
        const TBeautyResult& r = m_analysis.result;
        line(QStringLiteral("Beauty  %1").arg(QString::fromStdString(r.BeautyText)));
        line(QStringLiteral("Rank  %1").arg(QString::fromStdString(r.RankText)));
        line(QStringLiteral("Per  %1").arg(QString::fromStdString(r.PerText)));
        // The normal curve the Per figure is read from, the user's place on it marked: x is twice
        // the deviation in percent, 0..50, y the curve's height scaled to 100 at its peak.
        const QRect box(Margin, y, w, 70);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        QPainterPath curve;
        constexpr double Span = 50.0;
        for (int x = 0; x <= box.width(); ++x) {
            const long double t = Span * x / box.width();
            const double h = static_cast<double>(ScoreCurveShare(t));
            // The curve's share is scaled to the box height less 4, so a share of 1 lands 3 pixels
            // below the box's top border.
            const QPointF pt(box.left() + x, box.bottom() - h * (box.height() - 4));
            if (x == 0)
                curve.moveTo(pt);
            else
                curve.lineTo(pt);
        }
        p.drawPath(curve);
        // A place beyond 50 is pinned to the right border. A curveX of 25 on a 298-pixel box lands
        // at 6 + 149 = 155.
        const double place = std::min(static_cast<double>(m_analysis.curveX), Span);
        const int px = box.left() + static_cast<int>(std::lround(place / Span * box.width()));
        p.setPen(QPen(QColor(200, 40, 40), 2));
        p.drawLine(px, box.top() + 2, px, box.bottom() - 1);
        break;
    }
    }
}
