/*
 * Finds the orientation value in a JPEG APP1 payload. It checks the Exif identifier and the TIFF
 * header's byte order and magic number, then reads the offset of the first directory. It walks
 * that directory's 12-byte entries through `TiffReader` until it meets tag 0x0112. Each offset and
 * count read from the data is bounds-checked with `has` before entries are read, and every failure
 * returns 1.
 */
#include "view/decode/ExifOrientation.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 6> ExifId{'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t TypeShort = 3;
constexpr std::size_t EntrySize = 12;

// Reads integers of the TIFF block in its own byte order; every read is checked by the caller.
class TiffReader
{
public:
    TiffReader(std::span<const std::uint8_t> tiff, bool bigEndian)
        : m_tiff(tiff)
        , m_big(bigEndian)
    {}

    bool has(std::size_t offset, std::size_t count) const
    {
        // Written as a subtraction so that offset + count cannot wrap around on huge values.
        return offset <= m_tiff.size() && count <= m_tiff.size() - offset;
    }
    std::uint16_t u16(std::size_t offset) const
    {
        const unsigned a = m_tiff[offset], b = m_tiff[offset + 1];
        // 'MM' files put the high byte first and 'II' files the low byte first.
        return static_cast<std::uint16_t>(m_big ? (a << 8) | b : (b << 8) | a);
    }
    std::uint32_t u32(std::size_t offset) const
    {
        const std::uint32_t hi = u16(offset), lo = u16(offset + 2);
        // A 32-bit value is two 16-bit halves, whose order also depends on the byte order.
        return m_big ? (hi << 16) | lo : (lo << 16) | hi;
    }

private:
    std::span<const std::uint8_t> m_tiff;
    bool m_big;
};

}  // namespace

int ReadExifOrientation(std::span<const std::uint8_t> app1)
{
    // Six identifier bytes plus eight TIFF header bytes guarantee that the unchecked reads of
    // tiff[0..7] below stay in range.
    if (app1.size() < ExifId.size() + 8 || std::memcmp(app1.data(), ExifId.data(), ExifId.size()) != 0)
        return 1;
    const std::span<const std::uint8_t> tiff = app1.subspan(ExifId.size());
    bool bigEndian = false;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else if (!(tiff[0] == 'I' && tiff[1] == 'I'))
        return 1;
    const TiffReader in(tiff, bigEndian);
    if (in.u16(2) != 42)
        return 1;

    // The directory offset counts from the start of the TIFF header, not from the Exif identifier.
    const std::size_t ifd = in.u32(4);
    if (!in.has(ifd, 2))
        return 1;
    const std::size_t count = in.u16(ifd);
    for (std::size_t i = 0; i < count; ++i) {
        // Entries follow the 2-byte count. For example, with the directory at 8, entry 1 starts at
        // 8 + 2 + 12 = 22.
        const std::size_t entry = ifd + 2 + i * EntrySize;
        if (!in.has(entry, EntrySize))
            return 1;
        if (in.u16(entry) != OrientationTag)
            continue;
        // Only a SHORT with a count of at least one is taken as an orientation. Any other type or
        // count gives 1 instead of a guess.
        if (in.u16(entry + 2) != TypeShort || in.u32(entry + 4) < 1)
            return 1;
        const int value = in.u16(entry + 8);  // a single SHORT sits at the start of the value field
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}
