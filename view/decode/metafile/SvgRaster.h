#pragma once
// Draws an SVG document into the photo bitmap.
#include <QByteArray>
#include <QImage>
#include <QSize>

// A Format_RGB32 image of the given size: white, with the document stretched over it. Throws
// PictureError when Qt cannot parse the document, std::bad_alloc when the image cannot be made.
QImage RasterizeSvg(const QByteArray& svg, QSize size);
