#include "view/decode/GifCheck.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t ScreenDescriptorEnd = 13;
constexpr std::size_t ImageDescriptor = 9;
constexpr unsigned MaxCodeBits = 12;
constexpr unsigned TableSize = 1u << MaxCodeBits;

// Reads bytes of a chain of data sub-blocks (a length byte, then that many bytes, ended by a
// zero length) and hands them out as LZW codes, least significant bit first.
class SubBlockCodes
{
public:
    SubBlockCodes(std::span<const std::uint8_t> d, std::size_t at)
        : m_data(d)
        , m_at(at)
    {}

    // The next code of the given width, or -1 when the data ends first.
    long next(unsigned bits)
    {
        while (m_count < bits) {
            const int byte = nextByte();
            if (byte < 0)
                return -1;
            m_acc |= static_cast<std::uint32_t>(byte) << m_count;
            m_count += 8;
        }
        const auto code = static_cast<long>(m_acc & ((1u << bits) - 1));
        m_acc >>= bits;
        m_count -= bits;
        return code;
    }

private:
    int nextByte()
    {
        if (m_left == 0) {
            if (m_at >= m_data.size() || m_data[m_at] == 0)
                return -1;
            m_left = m_data[m_at++];
        }
        if (m_at >= m_data.size())
            return -1;
        --m_left;
        return m_data[m_at++];
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_at;
    unsigned m_left = 0;
    std::uint32_t m_acc = 0;
    unsigned m_count = 0;
};

// Counts the pixels the LZW stream yields, stopping once `needed` is reached.
bool LzwYields(SubBlockCodes& codes, unsigned minCodeSize, std::uint64_t needed)
{
    if (minCodeSize < 1 || minCodeSize >= MaxCodeBits)
        return false;
    const unsigned clear = 1u << minCodeSize, end = clear + 1;
    std::array<std::uint16_t, TableSize> length{};  // string length of each table entry
    unsigned bits = minCodeSize + 1, next = clear + 2;
    long prev = -1;
    std::uint64_t pixels = 0;
    const auto lengthOf = [&](unsigned code) -> unsigned { return code < clear ? 1u : length[code]; };
    while (pixels < needed) {
        const long read = codes.next(bits);
        if (read < 0)
            return false;
        const auto code = static_cast<unsigned>(read);
        if (code == clear) {
            bits = minCodeSize + 1, next = clear + 2, prev = -1;
            continue;
        }
        if (code == end)
            return false;
        unsigned len = 0;
        if (code < clear || (code > end && code < next))
            len = lengthOf(code);
        else if (code == next && prev >= 0)
            len = lengthOf(static_cast<unsigned>(prev)) + 1;
        else
            return false;  // a code not yet defined: the decoder stops here
        pixels += len;
        if (prev >= 0 && next < TableSize) {
            length[next] = static_cast<std::uint16_t>(lengthOf(static_cast<unsigned>(prev)) + 1);
            if (++next == 1u << bits && bits < MaxCodeBits)
                ++bits;
        }
        prev = static_cast<long>(code);
    }
    return true;
}

std::size_t ColorTableBytes(std::uint8_t flags)
{
    return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0;
}

// The offset of the first image descriptor's fields (just past its 0x2C), after the screen
// descriptor, the global palette and any extension blocks; none when the file ends first or
// holds something else.
std::optional<std::size_t> FirstImage(std::span<const std::uint8_t> d)
{
    if (d.size() < ScreenDescriptorEnd || std::memcmp(d.data(), "GIF", 3) != 0)
        return std::nullopt;
    std::size_t at = ScreenDescriptorEnd + ColorTableBytes(d[10]);
    while (at < d.size()) {
        const std::uint8_t block = d[at++];
        if (block == 0x2C)
            return d.size() - at >= ImageDescriptor ? std::optional<std::size_t>(at) : std::nullopt;
        if (block != 0x21 || at >= d.size())
            return std::nullopt;  // the trailer before any image, or not a block at all
        ++at;                     // an extension: a label, then sub-blocks
        while (at < d.size() && d[at] != 0)
            at += 1u + d[at];
        ++at;
    }
    return std::nullopt;
}

std::uint64_t U16(std::span<const std::uint8_t> d, std::size_t at)
{
    return d[at] | std::uint64_t{d[at + 1]} << 8;
}

}  // namespace

std::optional<PixelSize> GifPictureSize(std::span<const std::uint8_t> d)
{
    const std::optional<std::size_t> image = FirstImage(d);
    if (!image)
        return std::nullopt;
    const std::size_t at = *image;
    const std::uint64_t right = U16(d, at) + U16(d, at + 4), bottom = U16(d, at + 2) + U16(d, at + 6);
    return PixelSize{static_cast<std::int64_t>(std::max(U16(d, 6), right)),
                     static_cast<std::int64_t>(std::max(U16(d, 8), bottom))};
}

bool GifFirstFrameComplete(std::span<const std::uint8_t> d)
{
    const std::optional<std::size_t> image = FirstImage(d);
    if (!image)
        return false;
    std::size_t at = *image;
    const std::uint64_t width = U16(d, at + 4), height = U16(d, at + 6);
    at += ImageDescriptor + ColorTableBytes(d[at + 8]);
    if (at >= d.size())
        return false;
    const unsigned minCodeSize = d[at++];
    SubBlockCodes codes(d, at);
    return LzwYields(codes, minCodeSize, width * height);
}
