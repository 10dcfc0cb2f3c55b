// The EXIF reader against well-formed payloads in both byte orders and against payloads whose
// offsets, counts or values point anywhere: every bad one must read as orientation 1.
#include "view/decode/ExifOrientation.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

// Views the QByteArray's bytes as the span the reader takes, without copying, so payload must
// outlive the call.
int Read(const QByteArray& payload)
{
    return ReadExifOrientation(
        {reinterpret_cast<const std::uint8_t*>(payload.constData()), static_cast<std::size_t>(payload.size())});
}

// Covers all eight legal values in both the little-endian and the big-endian TIFF layouts that
// ExifApp1 builds.
TEST(ExifOrientation, ReadsEveryValueInBothByteOrders)
{
    for (const bool bigEndian : {false, true})
        for (int orientation = 1; orientation <= 8; ++orientation)
            EXPECT_EQ(Read(ExifApp1(orientation, bigEndian)), orientation)
                << "big endian " << bigEndian << ", orientation " << orientation;
}

// Offsets inside the payload: "Exif\0\0" is 6 bytes, so TIFF offset t is payload byte 6 + t.
constexpr int Tiff = 6;
// The TIFF header takes 8 bytes and IFD0 follows it. Entry is the first 12-byte entry, after the
// 2-byte entry count. Within an entry, +2 is the type, +4 the count and +8 the value, which
// explains the patches in the table.
constexpr int Ifd0 = Tiff + 8;
constexpr int Entry = Ifd0 + 2;

// A test name and a maker that returns a freshly corrupted payload on each call.
struct BadPayload
{
    const char* name;
    std::function<QByteArray()> make;
};

void PrintTo(const BadPayload& param, std::ostream* out)
{
    *out << param.name;
}

// Narrows an int to one byte. A value above 127, such as 0xFF, wraps in the signed char but still
// stores the intended bit pattern.
void SetByte(QByteArray& b, int at, int value)
{
    b[at] = static_cast<char>(value);
}

// clang-format off
const BadPayload BadPayloads[] = {
    {"empty", [] { return QByteArray(); }},
    {"not EXIF", [] { QByteArray b = ExifApp1(6); b[0] = 'X'; return b; }},
    {"XMP instead", [] { return QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34); }},
    {"only the EXIF id", [] { return ExifApp1(6).left(6); }},
    {"TIFF header cut", [] { return ExifApp1(6).left(Tiff + 5); }},
    {"unknown byte order", [] { QByteArray b = ExifApp1(6); b[Tiff] = 'X'; b[Tiff + 1] = 'X'; return b; }},
    {"wrong TIFF magic", [] { QByteArray b = ExifApp1(6); SetByte(b, Tiff + 2, 43); return b; }},
    {"IFD0 past the end", [] { QByteArray b = ExifApp1(6); SetByte(b, Tiff + 4, 200); return b; }},
    {"IFD0 offset near 4 GB", [] { QByteArray b = ExifApp1(6); for (int i = 4; i < 8; ++i) SetByte(b, Tiff + i, 0xFF); return b; }},
    {"IFD0 offset on the last byte", [] { QByteArray b = ExifApp1(6); SetByte(b, Tiff + 4, static_cast<int>(b.size()) - Tiff - 1); return b; }},
    {"entry count past the end", [] { QByteArray b = ExifApp1(6); SetByte(b, Ifd0, 0xFF); SetByte(b, Ifd0 + 1, 0xFF); SetByte(b, Entry, 0x13); return b; }},
    {"entry cut short", [] { return ExifApp1(6).left(Entry + 9); }},
    {"value 0", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry + 8, 0); return b; }},
    {"value 9", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry + 8, 9); return b; }},
    {"value 0x0106", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry + 9, 1); return b; }},
    {"type LONG", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry + 2, 4); return b; }},
    {"count 0", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry + 4, 0); return b; }},
    {"no orientation tag", [] { QByteArray b = ExifApp1(6); SetByte(b, Entry, 0x13); return b; }},
};
// clang-format on

class ExifBadPayload : public testing::TestWithParam<BadPayload>
{
};

// Every malformed payload must give 1, the upright value, instead of throwing or reading outside
// the span.
TEST_P(ExifBadPayload, ReadsAsUpright)
{
    EXPECT_EQ(Read(GetParam().make()), 1);
}

// GoogleTest names may hold only letters, digits and underscores, so every other character becomes
// an underscore: "not EXIF" gives not_EXIF.
INSTANTIATE_TEST_SUITE_P(All, ExifBadPayload, testing::ValuesIn(BadPayloads),
                         [](const testing::TestParamInfo<BadPayload>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The reader must walk past earlier entries rather than look only at the first one.
TEST(ExifOrientation, FindsTheTagAfterOtherEntries)
{
    // IFD0 with three entries, orientation (big endian) last.
    QByteArray b("Exif\0\0MM\0\x2a\0\0\0\x08\0\x03", 16);
    const char other[] = "\x01\x0f\0\x02\0\0\0\x04XYZ\0";  // Make, ASCII, 4 bytes inline
    // The length of 12 leaves out the literal's terminating zero. The two copies give the reader
    // two entries to skip before the orientation entry.
    b.append(other, 12).append(other, 12);
    b.append("\x01\x12\0\x03\0\0\0\x01\0\x08\0\0", 12);
    // The expected 8 can only come from the third entry.
    EXPECT_EQ(Read(b), 8);
}

}  // namespace
