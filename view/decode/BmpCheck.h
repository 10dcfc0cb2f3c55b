#pragma once
// Qt's BMP reader returns a partly filled picture, with success, when the file ends early. This
// check tells from the file's own headers whether all the pixel data the picture needs is there.
#include "view/decode/PictureLimits.h"

#include <cstdint>
#include <optional>
#include <span>

// The picture size in a "BM" file's headers (height made positive for top-down files); none
// when the headers are missing or cut short.
std::optional<PixelSize> BmpDeclaredSize(std::span<const std::uint8_t> file);

// True when a "BM" file holds every row its headers declare (uncompressed and bit-field files:
// the data offset plus one padded row per line; RLE4/RLE8 files: a run-length stream that
// reaches its end-of-picture code or its last row before the data runs out). False for a file
// cut short. Files whose headers cannot be read at all are left to the reader to refuse.
bool BmpHasAllPixelData(std::span<const std::uint8_t> file);
