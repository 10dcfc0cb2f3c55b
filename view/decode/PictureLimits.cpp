/*
 * Enforces the picture size cap: CheckPictureSize rejects a zero or negative side first, then any
 * side over maxSide or any area over maxPixels, and builds each message with SizeText.
 */
#include "view/decode/PictureLimits.h"

#include "view/decode/PictureError.h"

#include <string>

namespace {

std::string SizeText(std::int64_t width, std::int64_t height)
{
    return std::to_string(width) + " \u00d7 " + std::to_string(height) + " pixels";
}

}  // namespace

void CheckPictureSize(std::int64_t width, std::int64_t height, const PictureLimits& limits)
{
    if (width <= 0 || height <= 0)
        throw PictureError("The picture is empty (" + SizeText(width, height) + ")");
    // Sides are checked first so the product below cannot overflow.
    if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
        // Rounds the pixel cap to the nearest whole megapixel for the message; the default
        // 250,000,000 gives (250,000,000 + 500,000) / 1,000,000 = 250.
        const std::int64_t megapixels = (limits.maxPixels + 500'000) / 1'000'000;
        throw PictureError("The picture is too large (" + SizeText(width, height) + "); the largest supported is about "
                           + std::to_string(megapixels) + " megapixels, at most " + std::to_string(limits.maxSide)
                           + " pixels a side");
    }
}
