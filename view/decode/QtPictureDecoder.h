#pragma once
// Windows bitmaps, icons and GIF pictures through Qt's image readers.
#include "view/decode/PictureLimits.h"

#include <QByteArray>
#include <QImage>

enum class QtPictureFormat { Bmp, Ico, Gif };

// Reads the picture with the reader of exactly that format (content of another format fails),
// checks the declared size against the limits before any pixel is allocated, refuses files cut
// short (which Qt would return half drawn) and returns the photo bitmap. Of an icon's images the
// largest is taken. Throws PictureError on any failure.
QImage DecodeWithQtReader(const QByteArray& data, QtPictureFormat format, const PictureLimits& limits = PhotoLimits);
