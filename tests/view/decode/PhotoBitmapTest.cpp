// The photo bitmap conversion and the orientation turns, on pictures already in memory.
#include "view/decode/PhotoBitmap.h"
#include "view/decode/PhotoOrientation.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ToPhotoBitmap, KeepsA32BitPictureWithoutCopying)
{
    QImage picture = QuadrantPicture(20, 10);
    const uchar* pixels = picture.constBits();
    const QImage photo = ToPhotoBitmap(picture);
    // Equal buffer addresses show that the RGB32 picture came back sharing its pixels instead of
    // as a converted copy.
    EXPECT_EQ(photo.constBits(), pixels);
    EXPECT_TRUE(ToPhotoBitmap(QImage()).isNull());
}

TEST(ToPhotoBitmap, LaysTransparencyOverWhite)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));  // opaque red
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));      // fully transparent
    picture.setPixel(2, 0, qRgba(0, 0, 255, 128));  // half blue
    const QImage photo = ToPhotoBitmap(picture);
    ASSERT_EQ(photo.format(), QImage::Format_RGB32);
    EXPECT_EQ(photo.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(photo.pixel(1, 0), qRgb(255, 255, 255));
    // Half blue (alpha 128) over white gives red 255 × 127/255 = 127 and blue 255 × 128/255 + 127
    // = 255.
    EXPECT_EQ(photo.pixel(2, 0), qRgb(127, 127, 255));
}

TEST(ToPhotoBitmap, ConvertsOtherFormats)
{
    // Palette, 24-bit, grey, 16-bit and one-bit inputs all have to come back as RGB32 of the same
    // size; their colours are not checked.
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_RGB888, QImage::Format_Grayscale8,
                                        QImage::Format_RGB16, QImage::Format_Mono}) {
        const QImage photo = ToPhotoBitmap(QuadrantPicture(8, 8).convertToFormat(format));
        EXPECT_EQ(photo.format(), QImage::Format_RGB32) << format;
        EXPECT_EQ(photo.size(), QSize(8, 8)) << format;
    }
}

TEST(OrientPhoto, UprightCostsNothingAndOddValuesMeanUpright)
{
    const QImage photo = QuadrantPicture(6, 4);
    // Both 1 and the values outside the turning range (0, 9, -1) have to return the very same
    // buffer.
    for (const int orientation : {1, 0, 9, -1})
        EXPECT_EQ(OrientPhoto(photo, orientation).constBits(), photo.constBits()) << orientation;
}

TEST(OrientPhoto, TurnsWholeTilesAndTheirEdges)
{
    // 150 × 70 crosses the 64-pixel tiles; each turned pixel is checked against its source.
    QImage photo(150, 70, QImage::Format_RGB32);
    // Each pixel stores its own coordinates as red = x and green = y, which fits because 150 <
    // 256.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 150; ++x)
            photo.setPixel(x, y, qRgb(x, y, 0));
    const int w = 150, h = 70;
    // This maps a pixel of the turned picture (h wide, w tall) back to its source; for orientation
    // 6, turned (0,0) comes from (0, 69), and for 8 it comes from (149, 0).
    const auto sourceOf = [&](int orientation, int dx, int dy) -> QPoint {
        switch (orientation) {
        case 5: return {dy, dx};
        case 6: return {dy, h - 1 - dx};
        case 7: return {w - 1 - dy, h - 1 - dx};
        default: return {w - 1 - dy, dx};  // 8
        }
    };
    for (const int orientation : {5, 6, 7, 8}) {
        const QImage turned = OrientPhoto(photo, orientation);
        ASSERT_EQ(turned.size(), QSize(h, w));
        for (int dy = 0; dy < w; ++dy)
            for (int dx = 0; dx < h; ++dx)
                ASSERT_EQ(turned.pixel(dx, dy), photo.pixel(sourceOf(orientation, dx, dy)))
                    << "orientation " << orientation << " at " << dx << "," << dy;
    }
}

}  // namespace
