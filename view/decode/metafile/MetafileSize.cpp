/*
 * Reads the size a WMF placeable header or an EMF header declares and converts it to pixels at 96
 * dots per inch. It also gives a default size from a drawing's own proportions and turns a
 * declared size into the checked, capped pixel size that is rendered. The little-endian readers
 * U32, I16 and I32 rely on each caller having checked the data's length first.
 */
#include "view/decode/metafile/MetafileSize.h"

#include "view/decode/MetafileProtocol.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ScreenDpi = 96.0;
constexpr double HundredthsOfMmPerInch = 2540.0;
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t EmfHeaderBytes = 88;

std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at)
{
    return std::uint32_t{d[at]} | std::uint32_t{d[at + 1]} << 8 | std::uint32_t{d[at + 2]} << 16
        | std::uint32_t{d[at + 3]} << 24;
}
double I16(std::span<const std::uint8_t> d, std::size_t at)
{
    return static_cast<std::int16_t>(d[at] | d[at + 1] << 8);
}
double I32(std::span<const std::uint8_t> d, std::size_t at)
{
    return static_cast<std::int32_t>(U32(d, at));
}

std::int64_t RoundSide(double side)
{
    // The negated test sends zero, negative and NaN sides to 0, which CheckPictureSize then
    // rejects as empty; a positive side rounds to at least 1, so 0.3 gives 1.
    if (!(side > 0))
        return 0;
    return std::max<std::int64_t>(1, std::llround(std::min(side, 1e15)));
}

}  // namespace

std::optional<QSizeF> WmfDeclaredSize(std::span<const std::uint8_t> d)
{
    if (d.size() < 22 || U32(d, 0) != PlaceableKey)
        return std::nullopt;
    // Units per inch is read unsigned from bytes 14 and 15; the zero case is refused because it
    // would divide the sizes below by zero.
    const double unitsPerInch = d[14] | d[15] << 8;
    if (unitsPerInch <= 0)
        return std::nullopt;
    const double width = std::abs(I16(d, 10) - I16(d, 6));
    const double height = std::abs(I16(d, 12) - I16(d, 8));
    return QSizeF(width * ScreenDpi / unitsPerInch, height * ScreenDpi / unitsPerInch);
}

std::optional<QSizeF> EmfDeclaredSize(std::span<const std::uint8_t> d)
{
    if (d.size() < EmfHeaderBytes || U32(d, 0) != 1 || U32(d, 40) != EmfSignature)
        return std::nullopt;
    // The frame is in 0.01 mm, so a frame 2540 wide gives 2540 × 96 / 2540 = 96 pixels.
    const double frameWidth = I32(d, 32) - I32(d, 24), frameHeight = I32(d, 36) - I32(d, 28);
    if (frameWidth > 0 && frameHeight > 0)
        return QSizeF(frameWidth * ScreenDpi / HundredthsOfMmPerInch, frameHeight * ScreenDpi / HundredthsOfMmPerInch);
    // Bounds are inclusive: (0, 0, -1, -1) is the empty picture.
    return QSizeF(std::max(0.0, I32(d, 16) - I32(d, 8) + 1), std::max(0.0, I32(d, 20) - I32(d, 12) + 1));
}

QSizeF DefaultDrawingSize(double drawingWidth, double drawingHeight)
{
    const double side = metafile_protocol::DefaultRenderSide;
    if (!(drawingWidth > 0 && drawingHeight > 0 && std::isfinite(drawingWidth) && std::isfinite(drawingHeight)))
        return QSizeF(side, side);
    const double scale = side / std::max(drawingWidth, drawingHeight);
    return QSizeF(drawingWidth * scale, drawingHeight * scale);
}

QSize RenderSize(QSizeF declared, const PictureLimits& limits)
{
    const std::int64_t width = RoundSide(declared.width()), height = RoundSide(declared.height());
    CheckPictureSize(width, height, limits);
    // The scale never exceeds 1, so only sizes over MaxRenderSide shrink; the limit check above
    // uses the unscaled size.
    const double scale = std::min(1.0, double{metafile_protocol::MaxRenderSide} / double(std::max(width, height)));
    return QSize(static_cast<int>(RoundSide(double(width) * scale)),
                 static_cast<int>(RoundSide(double(height) * scale)));
}
