#pragma once
// The view's rectangle of four 32-bit floats, in the order left, top, right, bottom. Whether it is
// in photo or in view coordinates is said where it is used (see ViewMapping.h).

namespace viewgeo {

struct FloatRect
{
    float left, top, right, bottom;
};

}  // namespace viewgeo
