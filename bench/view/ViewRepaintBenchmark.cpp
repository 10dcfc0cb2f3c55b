// Full repaints of a 491 x 418 photo view (offscreen): at scale 20 the cost must not depend on the
// photo's size (1 vs 24 megapixels), since only the visible part is drawn. The fitted 24-megapixel
// repaint is for information.
#include "view/widget/TImgView32.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// Counts the paint events the view's viewport receives, to show each repaint really paints.
class PaintCounter : public QObject
{
public:
    long long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

QImage PatternPhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    return photo;
}

void RepaintView(benchmark::State& state, int width, int height, TImgView32::ScaleMode mode)
{
    TImgView32 view;
    view.resize(491, 418);
    view.setBackgroundColor(QColor::fromRgb(TImgView32::Silver));
    view.setBitmap(PatternPhoto(width, height));
    view.setScaleMode(mode);
    view.setScale(20.0f);
    view.show();
    QApplication::processEvents();
    PaintCounter paints;
    view.viewport()->installEventFilter(&paints);
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["paints_per_iteration"] =
        static_cast<double>(paints.count) / static_cast<double>(state.iterations());
    state.counters["photo_MP"] = static_cast<double>(width) * height / 1.0e6;
    state.counters["viewport_px"] = view.viewportRect().width() * view.viewportRect().height();
}

void BmRepaintScale201Mp(benchmark::State& state)
{
    RepaintView(state, 1000, 1000, TImgView32::smScale);
}

void BmRepaintScale2024Mp(benchmark::State& state)
{
    RepaintView(state, 6000, 4000, TImgView32::smScale);
}

void BmRepaintFit24Mp(benchmark::State& state)
{
    RepaintView(state, 6000, 4000, TImgView32::smResize);
}

void BmRepaintFit1Mp(benchmark::State& state)
{
    RepaintView(state, 1000, 1000, TImgView32::smResize);
}

BENCHMARK(BmRepaintScale201Mp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmRepaintScale2024Mp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmRepaintFit24Mp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmRepaintFit1Mp)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
