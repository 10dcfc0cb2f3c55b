#include "view/decode/PhotoOrientation.h"

#include "view/decode/PictureError.h"

#include <algorithm>
#include <utility>

namespace {

// Orientations 5 to 8 swap the axes: destination pixel (dx, dy) comes from source column
// sx = dy (or width-1-dy when flipX) and source row sy = dx (or height-1-dx when flipY).
// Worked in square tiles so both images are walked with few cache misses.
QImage TransposePhoto(const QImage& src, bool flipX, bool flipY)
{
    const int w = src.width(), h = src.height();
    QImage dst(h, w, src.format());
    if (dst.isNull())
        throw PictureError("Not enough memory to turn the picture upright");
    const qsizetype srcStride = src.bytesPerLine() / 4;
    const auto* srcBits = reinterpret_cast<const quint32*>(src.constBits());
    constexpr int Tile = 64;
    for (int dy0 = 0; dy0 < w; dy0 += Tile) {
        const int dy1 = std::min(dy0 + Tile, w);
        for (int dx0 = 0; dx0 < h; dx0 += Tile) {
            const int dx1 = std::min(dx0 + Tile, h);
            for (int dy = dy0; dy < dy1; ++dy) {
                auto* out = reinterpret_cast<quint32*>(dst.scanLine(dy));
                const int sx = flipX ? w - 1 - dy : dy;
                for (int dx = dx0; dx < dx1; ++dx) {
                    const int sy = flipY ? h - 1 - dx : dx;
                    out[dx] = srcBits[sy * srcStride + sx];
                }
            }
        }
    }
    return dst;
}

}  // namespace

QImage OrientPhoto(QImage photo, int orientation)
{
    switch (orientation) {
    case 2: return std::move(photo).mirrored(true, false);
    case 3: return std::move(photo).mirrored(true, true);
    case 4: return std::move(photo).mirrored(false, true);
    case 5: return TransposePhoto(photo, false, false);
    case 6: return TransposePhoto(photo, false, true);
    case 7: return TransposePhoto(photo, true, true);
    case 8: return TransposePhoto(photo, true, false);
    default: return photo;
    }
}
