#pragma once
// The photo bitmap: every picture, whatever its source, ends up as one Format_RGB32 QImage,
// which the view draws opaque.
#include <QImage>

// Converts any picture (a decoded file, a clipboard picture) into the photo format. A
// Format_RGB32 picture is returned as it is, sharing its pixels (no copy). Transparent parts of
// pictures with an alpha channel are laid over white, so they show as they would on a page.
QImage ToPhotoBitmap(QImage picture);
