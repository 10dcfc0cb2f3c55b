#pragma once
// Nearest-neighbour drawing of the visible part of a 32-bit photo. The cost is in proportion to
// the area drawn, never to the photo: each target pixel takes the photo pixel that
// ViewMapping::photoPixelAt names for it, and nothing else of the photo is read.

#include "view/geometry/ViewMapping.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace viewgeo {

// 32-bit pixels, `stride` pixels from one row to the next.
struct ConstPixels32
{
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct Pixels32
{
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

class NearestSampler
{
public:
    // Fills the top-left target.width x target.height pixels of `out` with the photo as drawn at
    // the view pixels of `target`. View pixels off the photo take the nearest edge pixel; callers
    // pass the visible part of the drawn photo. Nothing happens for an empty photo.
    void sample(const ConstPixels32& photo, const ViewMapping& mapping, const PixelRect& target, const Pixels32& out);

private:
    std::vector<int> m_columns;  // photo column of each target column, kept between calls
};

}  // namespace viewgeo
