#include "view/geometry/Zoom.h"

namespace viewgeo {

namespace {

constexpr long double ZoomStep = 0.2L;
constexpr long double WheelFactor = 1.1L;

float stored(long double value)
{
    return static_cast<float>(value);
}

} // namespace

float zoomInScale(float scale)
{
    return stored(static_cast<long double>(scale) + ZoomStep);
}

float zoomOutScale(float scale)
{
    return stored(static_cast<long double>(scale) - ZoomStep);
}

float actualPixelsScale()
{
    return 1.0f;
}

float wheelTowardsUserScale(float scale)
{
    if (scale >= MaxWheelScale)
        return scale;
    const long double next = static_cast<long double>(scale) * WheelFactor;
    return next > static_cast<long double>(MaxWheelScale) ? MaxWheelScale : stored(next);
}

float wheelAwayFromUserScale(float scale)
{
    if (scale <= MinWheelScale)
        return scale;
    const long double next = static_cast<long double>(scale) / WheelFactor;
    // The limit is the literal 0.2 (extended), stored as the float 0.2f.
    return next < 0.2L ? MinWheelScale : stored(next);
}

float viewScale(float requested)
{
    return requested >= MinViewScale ? requested : MinViewScale;
}

} // namespace viewgeo
