/*
 * Brings any picture to Format_RGB32. Opaque images convert directly, while images with alpha go
 * through premultiplied ARGB, get the uncovered share of white added to each channel, and are then
 * relabelled RGB32 in place.
 */
#include "view/decode/PhotoBitmap.h"

QImage ToPhotoBitmap(QImage picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_RGB32)
        return picture;
    if (!picture.hasAlphaChannel())
        return std::move(picture).convertToFormat(QImage::Format_RGB32);

    // Premultiplied colour over white: each channel c + (255 - alpha), then opaque.
    QImage photo = std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (photo.isNull())
        return photo;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied channels never exceed alpha, so nothing overflows; for example
            // half-transparent red (128,0,0,128) becomes (255,127,127).
            const int clear = 255 - qAlpha(p);
            line[x] = qRgb(qRed(p) + clear, qGreen(p) + clear, qBlue(p) + clear);
        }
    }
    photo.reinterpretAsFormat(QImage::Format_RGB32);
    return photo;
}
