#pragma once
// Enhanced metafiles (EMF) through libemf2svg.
#include <QByteArray>
#include <QSize>

// The whole drawing as an SVG document of the given pixel size; throws PictureError when
// libemf2svg cannot read the data.
QByteArray EmfToSvg(QByteArray& data, QSize size);
