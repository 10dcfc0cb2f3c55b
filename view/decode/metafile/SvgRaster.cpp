/*
 * Draws an SVG document with QSvgRenderer into a white Format_RGB32 image of the requested size,
 * with antialiasing.
 */
#include "view/decode/metafile/SvgRaster.h"

#include "view/decode/PictureError.h"

#include <QPainter>
#include <QSvgRenderer>

#include <new>

QImage RasterizeSvg(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw PictureError("The metafile's drawing could not be read");
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    // The white shows wherever the drawing leaves areas unpainted, since RGB32 has no
    // transparency.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}
