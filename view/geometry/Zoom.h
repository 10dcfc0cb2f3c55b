#pragma once
// The scale arithmetic of the zoom commands and of the mouse wheel.
//
// A scale is a 32-bit float: view pixels per photo pixel, the same for both axes. Every step is
// formed in extended precision (long double, the x87 80-bit format on x86) and only the result is
// stored as a float, so repeated steps accumulate exactly the float roundings the program has
// always shown: from 1.0, Zoom Out gives 0.8, 0.6, 0.40000004, 0.20000003 and then 3.3e-8, which
// the view raises to its floor of 0.001.

namespace viewgeo {

// The smallest scale a view accepts; smaller values (and NaN) are raised to it.
inline constexpr float MinViewScale = 0.001f;
// The wheel never zooms beyond these two limits.
inline constexpr float MaxWheelScale = 20.0f;
inline constexpr float MinWheelScale = 0.2f;

// Zoom In: scale + 0.2. No upper bound.
float ZoomInScale(float scale);
// Zoom Out: scale - 0.2; the result may fall below the view's floor (see viewScale).
float ZoomOutScale(float scale);
// Actual Pixels: 1.0.
float ActualPixelsScale();

// One wheel notch towards the user: scale * 1.1, at most 20.0. A scale already at or above 20.0
// (reached through Zoom In) is kept: a zoom-in gesture never makes the photo smaller.
float WheelTowardsUserScale(float scale);
// One wheel notch away from the user: scale / 1.1, at least 0.2. A scale already at or below 0.2
// (reached through Zoom Out) is kept: a zoom-out gesture never makes the photo larger.
float WheelAwayFromUserScale(float scale);

// The scale a view stores when given `requested`: at least MinViewScale (NaN gives the floor).
float ViewScale(float requested);

}  // namespace viewgeo
