#pragma once
// JPEG files through libjpeg(-turbo), decoded straight into the 32-bit photo bitmap and turned
// upright by their EXIF orientation.
#include "view/decode/PictureLimits.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <span>

// Most progressive scans a file may hold; real encoders write about ten.
inline constexpr int MaxJpegScans = 1000;

// Returns a Format_RGB32 image. A file opens when every pixel row was decoded from its own data,
// whatever else libjpeg warned about: a missing end marker, bytes after it, stray bytes before a
// marker. Throws PictureError when the data is not a JPEG, when rows are missing or would be the
// decoder's guesses (scan data cut short, a multi-scan file whose later scans never came, an
// arithmetic-coded file that ends without its end marker), when libjpeg fails, or when the
// picture exceeds the limits, declares far more pixels than its data could hold, or has more
// than MaxJpegScans scans.
QImage DecodeJpeg(std::span<const std::uint8_t> data, const PictureLimits& limits = PhotoLimits);

// The same from a file, read in pieces while it is decoded, so that opening a photo costs no
// more memory than its bitmap. Also throws the "Cannot open file" failures of PictureFile.h.
QImage DecodeJpegFile(const QString& path, const PictureLimits& limits = PhotoLimits);
