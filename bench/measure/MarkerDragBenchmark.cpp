// One step of dragging a guide marker's right side in a 491 x 418 photo view (offscreen): the mouse
// move goes to the resize frame, the frame moves the marker's side, and the view repaints the part
// that changed. The cost must not depend on the photo's size (1 vs 24 megapixels), at fit and at
// scale 4, since only the damaged area is repainted; `repainted_px` is that area per step.
//
// "guide": the marker as the program makes it, the guide picture's own size in photo pixels (so at
// fit it is smaller on screen on the larger photo). "same_screen": a marker covering the same share
// of either photo, so both repaint the same screen area.
//
// "Loupe", "LoupePanel": the same step with the program's drag feedback, wired to the view's mouse
// signals as the main window wires it: the loupe refreshes at most once a display frame (16 ms) and
// the analysis panel (shown, with a complete measurement, so it draws the figures and the curve) at
// most every 40 ms. "EveryMove": both refreshed on every move, the full cost of one refresh.
#include "app/AnalysisPanel.h"
#include "bench/support/BenchSupport.h"
#include "measure/MarkerRules.h"
#include "measure/widget/MarkerSession.h"
#include "score/ScoreAnalysis.h"
#include "tests/support/MeasureFixture.h"
#include "view/widget/MarkerLoupe.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

#include <QApplication>
#include <QTimer>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

enum class Marker { Guide, SameScreen };
enum class Feedback { None, Loupe, LoupeEveryMove, LoupePanel, LoupePanelEveryMove };

// The loupe and the analysis panel, following the drag of `session`'s frame on `view`.
class DragFeedback
{
public:
    DragFeedback(TImgView32& view, MarkerSession& session, Feedback kind)
        : m_session(session)
    {
        if (kind == Feedback::None)
            return;
        const bool everyMove = kind == Feedback::LoupeEveryMove || kind == Feedback::LoupePanelEveryMove;
        m_loupe = std::make_unique<MarkerLoupe>(&view, viewgeo::LoupeSettings{}, everyMove ? 0 : MarkerLoupe::FrameMs);
        // A complete measurement of the proportions of an average face; item 1 follows the drag.
        m_measure = testsupport::MeasureWith({80, 100, 33, 50, 50, 100, 60, 20, 60, 40});
        if (kind == Feedback::LoupePanel || kind == Feedback::LoupePanelEveryMove) {
            m_panel = std::make_unique<TAnalysisPanel>();
            m_panel->resize(m_panel->sizeHint());
            m_panel->show();
        }
        if (kind == Feedback::LoupePanel) {
            m_frame.setSingleShot(true);
            m_frame.setInterval(40);
            QObject::connect(&m_frame, &QTimer::timeout, [this] { refreshPanel(); });
        }
        QObject::connect(&view, &TImgView32::mouseMove, [this, kind](Qt::KeyboardModifiers, int x, int y, ViewLayer*) {
            m_loupe->follow(m_session.frame().data(), QPoint(x, y));
            if (kind == Feedback::LoupePanelEveryMove)
                refreshPanel();
            else if (kind == Feedback::LoupePanel && !m_frame.isActive())
                m_frame.start();
        });
    }

    long long panelRefreshes() const { return m_refreshes; }
    bool loupeShown() const { return m_loupe != nullptr && m_loupe->isVisible(); }
    long long loupeRefreshes() const { return m_loupe != nullptr ? m_loupe->refreshCount() : 0; }

private:
    void refreshPanel()
    {
        MeasureSet shown = m_measure;
        if (const PictureLayer* marker = m_session.SelectedMarker().data()) {
            const viewgeo::FloatRect r = marker->location();
            shown.Segments[1] = {r.left, 50.0f, r.right, 52.0f};
        }
        m_panel->setAnalysis(AnalyseMeasurement(shown, "."));
        ++m_refreshes;
    }

    MarkerSession& m_session;
    std::unique_ptr<MarkerLoupe> m_loupe;
    std::unique_ptr<TAnalysisPanel> m_panel;
    MeasureSet m_measure;
    QTimer m_frame;
    long long m_refreshes = 0;
};

void DragStep(benchmark::State& state, int width, int height, TImgView32::ScaleMode mode, Marker kind,
              Feedback feedback)
{
    TImgView32 view;
    benchsupport::ShowPhotoView(view, width, height, mode, 4.0f);

    MarkerSession session;
    session.setView(&view);
    PictureLayer* marker = session.CreateSegmentMarker(QCoreApplication::applicationDirPath() + "/pic/"
                                                       + QString::fromStdString(GuidePictureName(1)));
    if (kind == Marker::Guide && mode == TImgView32::smScale) {
        // At scale 4 the guide picture is wider than the view: 100 photo pixels of it, so that both
        // sides are on screen.
        const viewgeo::FloatRect r = marker->location();
        const float cx = (r.left + r.right) / 2.0f;
        marker->setLocation({cx - 50.0f, r.top, cx + 50.0f, r.bottom});
    } else if (kind == Marker::SameScreen) {
        // 16 % of the photo's width, 6 % of its height, around its middle.
        const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
        const float hw = static_cast<float>(width) * 0.08f, hh = static_cast<float>(height) * 0.03f;
        marker->setLocation({cx - hw, cy - hh, cx + hw, cy + hh});
    }
    session.SelectSegmentMarker(marker,
                                [](ResizeFrame*, const viewgeo::FloatRect& start, viewgeo::FloatRect& proposed,
                                   viewgeo::DragState drag, Qt::KeyboardModifiers mods) {
                                    proposed = ToViewRect(
                                        CtrlSymmetricResize(ToSegmentRect(start), ToSegmentRect(proposed),
                                                            ToMarkerDrag(drag), mods.testFlag(Qt::ControlModifier)));
                                });
    DragFeedback follow(view, session, feedback);
    QApplication::processEvents();

    // Press on the right grip; each step moves the side 6 view pixels out or back.
    const viewgeo::PixelRect shown = marker->shownRect();
    const QPoint grip(shown.right - 1, (shown.top + shown.bottom - 1) / 2);
    QWidget* viewport = view.viewport();
    benchsupport::SendMouse(viewport, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    // On a marker only a few pixels high a right corner wins the press: it moves the right side
    // all the same.
    const ResizeFrame* frame = session.frame().data();
    const viewgeo::DragState pressed = frame != nullptr ? frame->dragState() : viewgeo::DragState::None;
    if (pressed != viewgeo::DragState::Right && pressed != viewgeo::DragState::BottomRight
        && pressed != viewgeo::DragState::TopRight)
        state.SkipWithError("the press did not take the right side");
    QApplication::processEvents();

    benchsupport::PaintCounter paints;
    viewport->installEventFilter(&paints);
    bool out = false;
    for (auto _ : state) {
        out = !out;
        benchsupport::SendMouse(viewport, QEvent::MouseMove, grip + QPoint(out ? 6 : 0, 0), Qt::NoButton,
                                Qt::LeftButton);
        QApplication::processEvents();  // the repaint of the damaged area
    }
    if (feedback != Feedback::None && !follow.loupeShown())
        state.SkipWithError("the loupe did not follow the drag");
    benchsupport::SendMouse(viewport, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    const auto steps = static_cast<double>(state.iterations());
    if (feedback == Feedback::LoupePanelEveryMove || feedback == Feedback::LoupePanel)
        state.counters["panel_refreshes_per_step"] = static_cast<double>(follow.panelRefreshes()) / steps;
    if (feedback != Feedback::None)
        state.counters["loupe_refreshes_per_step"] = static_cast<double>(follow.loupeRefreshes()) / steps;
    state.counters["paints_per_step"] = static_cast<double>(paints.count) / steps;
    state.counters["repainted_px"] = paints.area / steps;
    state.counters["viewport_px"] = view.viewportRect().width() * view.viewportRect().height();
    state.counters["photo_MP"] = static_cast<double>(width) * height / 1.0e6;
}

// The cases, named <mode>_<marker>_<photo>[_<feedback>]: the plain step at both photo sizes, then the
// drag feedback on a 24-megapixel photo as the program runs it and refreshed on every move; the loupe
// on 1 megapixel too, to show that its cost does not grow with the photo.
struct DragCase
{
    TImgView32::ScaleMode mode;
    Marker marker;
    bool large;  // 24 megapixels (6000 x 4000), else 1 (1000 x 1000)
    Feedback feedback;
};

// clang-format off
constexpr DragCase DragCases[] = {
    {TImgView32::smResize, Marker::Guide, false, Feedback::None},
    {TImgView32::smResize, Marker::Guide, true, Feedback::None},
    {TImgView32::smResize, Marker::SameScreen, false, Feedback::None},
    {TImgView32::smResize, Marker::SameScreen, true, Feedback::None},
    {TImgView32::smScale, Marker::Guide, false, Feedback::None},
    {TImgView32::smScale, Marker::Guide, true, Feedback::None},
    {TImgView32::smResize, Marker::Guide, false, Feedback::Loupe},
    {TImgView32::smResize, Marker::Guide, false, Feedback::LoupeEveryMove},
    {TImgView32::smResize, Marker::Guide, true, Feedback::Loupe},
    {TImgView32::smResize, Marker::Guide, true, Feedback::LoupeEveryMove},
    {TImgView32::smResize, Marker::Guide, true, Feedback::LoupePanel},
    {TImgView32::smResize, Marker::Guide, true, Feedback::LoupePanelEveryMove},
    {TImgView32::smScale, Marker::Guide, true, Feedback::Loupe},
    {TImgView32::smScale, Marker::Guide, true, Feedback::LoupeEveryMove},
    {TImgView32::smScale, Marker::Guide, true, Feedback::LoupePanel},
    {TImgView32::smScale, Marker::Guide, true, Feedback::LoupePanelEveryMove},
};
// clang-format on

std::string NameOf(const DragCase& c)
{
    // In the order of Feedback.
    static constexpr const char* Feedbacks[] = {"", "_Loupe", "_LoupeEveryMove", "_LoupePanel", "_LoupePanelEveryMove"};
    return std::string("DragStep/") + (c.mode == TImgView32::smScale ? "Scale4" : "Fit")
        + (c.marker == Marker::Guide ? "_Guide" : "_SameScreen") + (c.large ? "_24MP" : "_1MP")
        + Feedbacks[static_cast<int>(c.feedback)];
}

[[maybe_unused]] const bool Registered = [] {
    for (const DragCase& c : DragCases) {
        const int width = c.large ? 6000 : 1000, height = c.large ? 4000 : 1000;
        benchmark::RegisterBenchmark(NameOf(c).c_str(), [c, width, height](benchmark::State& state) {
            DragStep(state, width, height, c.mode, c.marker, c.feedback);
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
