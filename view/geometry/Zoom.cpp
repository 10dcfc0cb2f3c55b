/*
 * Forms every zoom and wheel step in long double and rounds only the result to float. The wheel
 * steps stop at MaxWheelScale and MinWheelScale but leave unchanged any scale already past a
 * limit.
 */
#include "view/geometry/Zoom.h"

namespace viewgeo {

namespace {

constexpr long double ZoomStep = 0.2L;
constexpr long double WheelFactor = 1.1L;

float Stored(long double value)
{
    return static_cast<float>(value);
}

}  // namespace

float ZoomInScale(float scale)
{
    return Stored(static_cast<long double>(scale) + ZoomStep);
}

float ZoomOutScale(float scale)
{
    return Stored(static_cast<long double>(scale) - ZoomStep);
}

float ActualPixelsScale()
{
    return 1.0f;
}

float WheelTowardsUserScale(float scale)
{
    if (scale >= MaxWheelScale)
        return scale;
    const long double next = static_cast<long double>(scale) * WheelFactor;
    // A product above 20 gives exactly 20 instead of its rounded float.
    return next > static_cast<long double>(MaxWheelScale) ? MaxWheelScale : Stored(next);
}

float WheelAwayFromUserScale(float scale)
{
    if (scale <= MinWheelScale)
        return scale;
    const long double next = static_cast<long double>(scale) / WheelFactor;
    // The limit is the literal 0.2 (extended), stored as the float 0.2f.
    return next < 0.2L ? MinWheelScale : Stored(next);
}

float ViewScale(float requested)
{
    // NaN fails the comparison and so gives MinViewScale.
    return requested >= MinViewScale ? requested : MinViewScale;
}

}  // namespace viewgeo
