// Full repaints of a 491 x 418 photo view (offscreen): at scale 20 the cost must not depend on the
// photo's size (1 vs 24 megapixels), since only the visible part is drawn. The fitted 24-megapixel
// repaint is for information.
#include "view/widget/TImgView32.h"

#include "bench/support/BenchSupport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void RepaintView(benchmark::State& state, int width, int height, TImgView32::ScaleMode mode)
{
    TImgView32 view;
    benchsupport::ShowPhotoView(view, width, height, mode, 20.0f);
    benchsupport::PaintCounter paints;
    view.viewport()->installEventFilter(&paints);
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["paints_per_iteration"] =
        static_cast<double>(paints.count) / static_cast<double>(state.iterations());
    state.counters["photo_MP"] = static_cast<double>(width) * height / 1.0e6;
    state.counters["viewport_px"] = view.viewportRect().width() * view.viewportRect().height();
}

BENCHMARK_CAPTURE(RepaintView, Scale20_1MP, 1000, 1000, TImgView32::smScale)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintView, Scale20_24MP, 6000, 4000, TImgView32::smScale)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintView, Fit_24MP, 6000, 4000, TImgView32::smResize)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintView, Fit_1MP, 1000, 1000, TImgView32::smResize)->Unit(benchmark::kMicrosecond);

}  // namespace
