/*
 * Draws a photo into an output buffer by nearest-neighbour lookup. sample maps each target column
 * once through the mapping's x axis into a table, then maps each row through the y axis, and
 * clamps photo indices that fall outside the photo to its edge. Each row is filled in one of three
 * ways: a copy of the previous output row when the photo row repeats, one block copy when the
 * columns are consecutive, or a per-pixel gather.
 */
#include "view/geometry/NearestSampler.h"

#include <algorithm>
#include <cstring>

namespace viewgeo {

namespace {

int ClampIndex(int index, int length)
{
    return std::clamp(index, 0, length - 1);
}

bool Consecutive(const std::vector<int>& columns)
{
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (columns[i] != columns[i - 1] + 1)
            return false;
    }
    return true;
}

}  // namespace

void NearestSampler::sample(const ConstPixels32& photo, const ViewMapping& mapping, const PixelRect& target,
                            const Pixels32& out)
{
    if (photo.bits == nullptr || photo.width <= 0 || photo.height <= 0 || target.isEmpty())
        return;
    const int width = std::min(target.right - target.left, out.width);
    const int height = std::min(target.bottom - target.top, out.height);
    if (width <= 0 || height <= 0)
        return;

    // resize keeps the vector's capacity, so later calls of the same or smaller width reuse it
    // without allocating.
    m_columns.resize(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        m_columns[static_cast<std::size_t>(i)] = ClampIndex(mapping.x.pixelAt(target.left + i), photo.width);
    // Columns {5, 6, 7} are consecutive, so each row becomes one copy of three pixels starting at
    // src + 5.
    const bool straight = Consecutive(m_columns);
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);

    int previousRow = -1;
    std::uint32_t* previousOut = nullptr;
    for (int j = 0; j < height; ++j) {
        std::uint32_t* dst = out.bits + j * out.stride;
        const int row = ClampIndex(mapping.y.pixelAt(target.top + j), photo.height);
        if (row == previousRow) {
            // Enlarged photos repeat each row; copy the one just made.
            std::memcpy(dst, previousOut, rowBytes);
        } else {
            const std::uint32_t* src = photo.bits + row * photo.stride;
            if (straight) {
                std::memcpy(dst, src + m_columns.front(), rowBytes);
            } else {
                for (int i = 0; i < width; ++i)
                    dst[i] = src[m_columns[static_cast<std::size_t>(i)]];
            }
        }
        previousRow = row;
        previousOut = dst;
    }
}

}  // namespace viewgeo
