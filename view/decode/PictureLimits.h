#pragma once
// The size cap every decoder checks from the picture's header, before any pixel is allocated.
#include <cstdint>

struct PictureLimits
{
    std::int64_t maxPixels = 250'000'000;  // about 250 megapixels: 1 GB as a 32-bit bitmap
    std::int64_t maxSide = 65'535;         // pixels, either side
};

// A size read from a file's header, before any check.
struct PixelSize
{
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The cap of the program. Tests and the fuzzer pass smaller ones to the decoders.
inline constexpr PictureLimits PhotoLimits{};

// Throws PictureError when width × height is empty (a zero or negative side) or over the limits.
void CheckPictureSize(std::int64_t width, std::int64_t height, const PictureLimits& limits);
