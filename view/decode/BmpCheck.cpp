#include "view/decode/BmpCheck.h"

#include <algorithm>

namespace {

constexpr std::size_t FileHeader = 14;
constexpr std::uint32_t CoreHeader = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t InfoV4 = 108;     // from here on the colour masks are part of the header
enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

std::uint32_t U16(std::span<const std::uint8_t> d, std::size_t at)
{
    return std::uint32_t{d[at]} | std::uint32_t{d[at + 1]} << 8;
}
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at)
{
    return U16(d, at) | U16(d, at + 2) << 16;
}

// Walks a run-length stream as the reader does. True when it ends the picture properly: the
// end-of-picture code, the last row passed, or the data ending after a whole record that
// completes the last row.
bool RunLengthComplete(std::span<const std::uint8_t> d, std::size_t at, bool fourBit, std::uint64_t width,
                       std::uint64_t height)
{
    std::uint64_t x = 0, y = 0;
    while (y < height) {
        if (d.size() - at < 2)
            return at == d.size() && y + 1 == height && x >= width;
        const unsigned count = d[at], code = d[at + 1];
        at += 2;
        if (count > 0) {  // a run of one value
            x += count;
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of picture
            return true;
        } else if (code == 2) {  // move by (dx, dy)
            if (d.size() - at < 2)
                return false;
            x += d[at];
            y += d[at + 1];
            at += 2;
        } else {  // literal pixels, padded to a 16-bit boundary
            std::size_t bytes = fourBit ? (code + 1) / 2 : code;
            bytes += bytes & 1;
            if (d.size() - at < bytes)
                return false;
            at += bytes;
            x += code;
        }
    }
    return true;
}

// The fields of the info header (or of the OS/2 core header) that the checks need.
struct BmpHeader
{
    std::uint32_t dataOffset;
    std::uint32_t infoSize;
    bool core;
    std::int64_t width;
    std::int64_t height;  // negative for top-down files
    std::uint32_t bitCount;
    std::uint32_t compression;
    std::uint32_t colorsUsed;
};

std::optional<BmpHeader> ReadHeader(std::span<const std::uint8_t> d)
{
    if (d.size() < FileHeader + 4 || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    BmpHeader h{};
    h.dataOffset = U32(d, 10);
    h.infoSize = U32(d, FileHeader);
    h.core = h.infoSize == CoreHeader;
    if (d.size() < FileHeader + (h.core ? 12 : 40))
        return std::nullopt;
    const std::size_t info = FileHeader;
    const auto signedAt = [&](std::size_t at) -> std::int64_t { return static_cast<std::int32_t>(U32(d, at)); };
    h.width = h.core ? std::int64_t{U16(d, info + 4)} : signedAt(info + 4);
    h.height = h.core ? std::int64_t{U16(d, info + 6)} : signedAt(info + 8);
    h.bitCount = U16(d, info + (h.core ? 10 : 14));
    h.compression = h.core ? Rgb : U32(d, info + 16);
    h.colorsUsed = h.core ? 0 : U32(d, info + 32);
    return h;
}

}  // namespace

std::optional<PixelSize> BmpDeclaredSize(std::span<const std::uint8_t> file)
{
    const std::optional<BmpHeader> h = ReadHeader(file);
    if (!h)
        return std::nullopt;
    return PixelSize{h->width, h->height < 0 ? -h->height : h->height};
}

bool BmpHasAllPixelData(std::span<const std::uint8_t> d)
{
    const std::optional<BmpHeader> header = ReadHeader(d);
    if (!header)
        return true;  // not readable as a BMP: the reader fails on its own
    const BmpHeader& h = *header;
    if (h.width <= 0 || h.height == 0 || h.bitCount == 0 || h.bitCount > 32)
        return true;

    // Pixel data starts after the headers, masks and palette, or later at the declared offset.
    std::uint64_t start = FileHeader + std::uint64_t{h.infoSize};
    if (h.compression == BitFields && h.infoSize < InfoV4)
        start += 12;
    if (h.bitCount <= 8)
        start += std::uint64_t{h.colorsUsed ? h.colorsUsed : 1u << h.bitCount} * (h.core ? 3 : 4);
    start = std::max<std::uint64_t>(start, h.dataOffset);
    if (start > d.size())
        return false;

    const auto w = static_cast<std::uint64_t>(h.width);
    const auto rows = static_cast<std::uint64_t>(h.height < 0 ? -h.height : h.height);
    if (h.compression == Rle8 || h.compression == Rle4)
        return RunLengthComplete(d, static_cast<std::size_t>(start), h.compression == Rle4, w, rows);
    const std::uint64_t stride = (w * h.bitCount + 31) / 32 * 4;
    return (d.size() - start) / stride >= rows;
}
