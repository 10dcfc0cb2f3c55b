#pragma once
// A small bounds-checked reader of the EXIF orientation tag (0x0112) in a JPEG's APP1 segment.
#include <cstdint>
#include <span>

// app1 is the segment's payload as stored after its length field: "Exif\0\0", the TIFF header
// (either byte order), then IFD0. Returns the orientation 1..8, or 1 when the payload is not EXIF,
// has no orientation, holds an out-of-range value or has any offset or count pointing outside it.
int ReadExifOrientation(std::span<const std::uint8_t> app1);
