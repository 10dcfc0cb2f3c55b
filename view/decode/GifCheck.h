#pragma once
// Qt's GIF reader returns a partly drawn picture, with success, when the file ends early or its
// compressed data breaks off. This check decodes the lengths of the first frame's LZW codes
// (not its pixels) to tell whether the data yields every pixel of that frame.
#include "view/decode/PictureLimits.h"

#include <cstdint>
#include <optional>
#include <span>

// The size of the picture made from the first frame: the logical screen, widened and heightened
// as far as the frame reaches. None when the file has no readable first image descriptor.
std::optional<PixelSize> GifPictureSize(std::span<const std::uint8_t> file);

// True when the first image of a GIF file gets all its width × height pixels from its data.
// False when the file or the frame's data ends early, the block structure is broken, or an
// invalid code stops the decoding before the last pixel.
bool GifFirstFrameComplete(std::span<const std::uint8_t> file);
