#pragma once
// Turns a decoded photo upright according to its EXIF orientation.
#include <QImage>

// orientation is the EXIF value 1..8 (1 = already upright; any other value is treated as 1):
// 2 mirror left-right, 3 rotate 180°, 4 mirror top-bottom, 5 transpose (mirror about the
// top-left to bottom-right diagonal), 6 rotate 90° clockwise, 7 transverse, 8 rotate 90°
// counter-clockwise. photo must be a 32-bit image; 1 returns it untouched (no copy), 2 to 4 work
// in place, 5 to 8 return a new image with width and height swapped.
QImage OrientPhoto(QImage photo, int orientation);
