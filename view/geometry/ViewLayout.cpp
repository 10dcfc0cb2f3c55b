/*
 * Computes a view's layout as a pure function of its input and previous layout. LayoutView takes
 * the drawn size and decides the bars once against the whole client area. When bars are shown, it
 * shrinks the viewport by them and takes the drawn size again. It then carries each scroll
 * position over by the chosen rule and derives the placement offsets. DrawnLength rounds and caps
 * every scaled side.
 */
#include "view/geometry/ViewLayout.h"

#include <algorithm>
#include <cmath>

namespace viewgeo {

namespace {

// round-half-even of a non-negative length, 0 below 1, at most MaxDrawnLength.
int DrawnLength(double exact)
{
    // 0.5 passes this test but rounds to the even value 0; 2.5 gives 2 and 3.5 gives 4.
    if (!(exact >= 0.5))  // also NaN
        return 0;
    if (exact >= static_cast<double>(MaxDrawnLength))
        return MaxDrawnLength;
    return static_cast<int>(std::nearbyint(exact));  // default rounding mode: ties to even
}

int FittedLength(int viewportLength)
{
    return std::min(viewportLength, MaxDrawnLength);
}

int AxisScroll(ScrollRule rule, int oldScroll, int oldViewport, int oldDrawn, int viewport, int drawn)
{
    switch (rule) {
    case ScrollRule::KeepMiddle: return KeepMiddleScroll(oldScroll, oldViewport, oldDrawn, viewport, drawn);
    case ScrollRule::Centre: return CentredScroll(drawn, viewport);
    case ScrollRule::Clamp: break;
    }
    return ClampScroll(oldScroll, drawn, viewport);
}

}  // namespace

Size DrawnSize(ScaleMode mode, float scale, Size photo, Size viewport)
{
    if (photo.width <= 0 || photo.height <= 0)
        return {};
    if (mode == ScaleMode::smScale) {
        const double s = static_cast<double>(scale);
        return {DrawnLength(photo.width * s), DrawnLength(photo.height * s)};
    }
    if (viewport.width <= 0 || viewport.height <= 0)
        return {};
    const double rx = static_cast<double>(viewport.width) / photo.width;
    const double ry = static_cast<double>(viewport.height) / photo.height;
    // A 400 x 200 photo in a 300 x 300 viewport gives rx = 0.75 < ry = 1.5, so the width fills 300
    // and the height is round(200 x 0.75) = 150.
    if (rx >= ry)
        return {DrawnLength(photo.width * ry), FittedLength(viewport.height)};
    return {FittedLength(viewport.width), DrawnLength(photo.height * rx)};
}

bool ScrollBarsNeeded(Size drawn, Size client)
{
    return drawn.width > client.width || drawn.height > client.height;
}

int ScrollMaximum(int drawn, int viewport)
{
    return std::max(0, drawn - std::max(0, viewport));
}

int ClampScroll(int position, int drawn, int viewport)
{
    return std::clamp(position, 0, ScrollMaximum(drawn, viewport));
}

int CentredScroll(int drawn, int viewport)
{
    // An old drawn length of 0 forces r = 0.5, so a drawn length of 1000 in a 400 viewport gives
    // 500 - 200 = 300.
    return KeepMiddleScroll(0, viewport, 0, viewport, drawn);
}

int KeepMiddleScroll(int oldScroll, int oldViewport, int oldDrawn, int newViewport, int newDrawn)
{
    // Old scroll 100, viewport 200 and drawn 800 give r = 0.25; at a new drawn length of 1600 in a
    // 200 viewport, the wanted position is 400 - 100 = 300.
    const double r = oldDrawn > oldViewport && oldDrawn > 0 ? (oldScroll + oldViewport / 2.0) / oldDrawn : 0.5;
    const double wanted = r * newDrawn - newViewport / 2.0;
    const int maximum = ScrollMaximum(newDrawn, newViewport);
    // Negative and NaN wanted positions both give 0.
    if (!(wanted > 0.0))
        return 0;
    if (wanted >= maximum)
        return maximum;
    return static_cast<int>(std::lround(wanted));
}

int PlacementOffset(int drawn, int viewport, int scroll)
{
    // A drawn length of 150 in a 300 viewport gives 75, whatever the scroll.
    return drawn > viewport ? -scroll : (viewport - drawn) / 2;
}

ViewLayout LayoutView(const ViewInput& input, const ViewLayout& previous, ScrollRule rule)
{
    // Negative client sizes count as 0, so the viewport and the scroll ranges never go negative.
    const Size client{std::max(0, input.client.width), std::max(0, input.client.height)};
    ViewLayout out;
    out.viewport = client;
    out.drawn = DrawnSize(input.mode, input.scale, input.photo, client);
    if (input.bars == ScrollBarPolicy::Automatic && ScrollBarsNeeded(out.drawn, client)) {
        out.barsShown = true;
        out.viewport = {std::max(0, client.width - input.verticalBarWidth),
                        std::max(0, client.height - input.horizontalBarHeight)};
        // In smScale the drawn size does not depend on the viewport, so only smResize can change
        // it here.
        out.drawn = DrawnSize(input.mode, input.scale, input.photo, out.viewport);
    }
    out.scrollX = AxisScroll(rule, previous.scrollX, previous.viewport.width, previous.drawn.width, out.viewport.width,
                             out.drawn.width);
    out.scrollY = AxisScroll(rule, previous.scrollY, previous.viewport.height, previous.drawn.height,
                             out.viewport.height, out.drawn.height);
    out.offsetX = PlacementOffset(out.drawn.width, out.viewport.width, out.scrollX);
    out.offsetY = PlacementOffset(out.drawn.height, out.viewport.height, out.scrollY);
    return out;
}

}  // namespace viewgeo
