// BMP, icon and GIF pictures through Qt's readers: colours and sizes of good files, and the
// checks that catch the files Qt would return half drawn (cut short, broken compressed data).
#include "view/decode/BmpCheck.h"
#include "view/decode/GifCheck.h"
#include "view/decode/PictureError.h"
#include "view/decode/QtPictureDecoder.h"

#include "PictureFixtures.h"

#include <QImageReader>
#include <gtest/gtest.h>

#include <ostream>

namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    // The span points into data's own bytes, so it is valid only while data is alive and left
    // unchanged.
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

std::string FailureOf(const QByteArray& data, QtPictureFormat format)
{
    // Only PictureError is caught; a decode that succeeds returns the marker text, and any other
    // exception reaches the test.
    try {
        DecodeWithQtReader(data, format);
    } catch (const PictureError& error) {
        return error.what();
    }
    return "(no failure)";
}

// Only the four corners are compared, so any size of at least 2 × 2 works, but the format has to
// be RGB32.
void ExpectQuadrants(const QImage& image)
{
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(w - 1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(0, h - 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(w - 1, h - 1), qRgb(255, 255, 255));
}

QImage Indexed(const QImage& picture)
{
    // The fixed four-colour table maps each quadrant colour exactly to indices 0..3, so Qt writes
    // a palette BMP.
    return picture.convertToFormat(QImage::Format_Indexed8,
                                   {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)});
}

// An 8-bit run-length BMP of 4 × 2: row 0 (bottom) four pixels of index 1 as one run, then the
// end of the line; row 1 three literal pixels (indices 2, 3, 0, padded) and a run of one of
// index 0; then the end of the picture.
QByteArray Rle8Bmp()
{
    const QByteArray rle("\x04\x01\x00\x00"
                         "\x00\x03\x02\x03\x00\x00"
                         "\x01\x00"
                         "\x00\x01",
                         14);
    QByteArray bmp("BM");
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](quint32 v) { bmp.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8)); };
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 palette
    // entries of 4 bytes: offset 70.
    const quint32 offset = 14 + 40 + 4 * 4;
    u32(offset + static_cast<quint32>(rle.size())), u32(0), u32(offset);
    // Info header: 4 × 2 pixels, one plane, 8 bits, compression 1 (8-bit run length), the
    // compressed size, two zero resolutions, 4 colours used, 0 important.
    u32(40), u32(4), u32(2), u16(1), u16(8), u32(1), u32(static_cast<quint32>(rle.size())), u32(0), u32(0), u32(4),
        u32(0);
    // Each palette entry is stored as blue, green, red and a zero byte.
    for (const QRgb c : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)})
        bmp.append(static_cast<char>(qBlue(c)))
            .append(static_cast<char>(qGreen(c)))
            .append(static_cast<char>(qRed(c)))
            .append('\0');
    return bmp + rle;
}

// An icon file with the entries of several single-picture icon files.
QByteArray MultiIcon(const std::vector<QImage>& pictures)
{
    // Each single icon from Qt has a 6-byte header and one 16-byte entry before its data, so the
    // entry is at 6..21 and the data starts at 22. Each entry's offset field (bytes 12..15) is
    // moved to where its data lands behind the larger directory; with three pictures, the first
    // data is at 54.
    std::vector<QByteArray> singles;
    for (const QImage& p : pictures)
        singles.push_back(EncodeWithQt(p, "ico"));
    QByteArray dir("\0\0\1\0", 4), data;
    // The entry count is written as one low byte plus a zero high byte, so this holds at most 255
    // pictures.
    dir.append(static_cast<char>(singles.size())).append('\0');
    qsizetype offset = 6 + 16 * static_cast<qsizetype>(singles.size());
    for (const QByteArray& single : singles) {
        QByteArray entry = single.mid(6, 16);
        const qsizetype size = single.size() - 22;
        for (int i = 0; i < 4; ++i)
            entry[12 + i] = static_cast<char>((offset >> (8 * i)) & 0xFF);
        dir.append(entry);
        data.append(single.mid(22, size));
        offset += size;
    }
    return dir + data;
}

std::vector<unsigned char> QuadrantIndices(int w, int h)
{
    // Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right, matching Palette and
    // QuadrantPicture.
    std::vector<unsigned char> indices;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indices.push_back(static_cast<unsigned char>((y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)));
    return indices;
}

const std::vector<QRgb> Palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

QByteArray Gif(int w = 40, int h = 30)
{
    return MakeGif(w, h, Palette, QuadrantIndices(w, h));
}

TEST(QtPictureDecoder, DecodesEachFormatToTheRightSizeAndColours)
{
    const QImage picture = QuadrantPicture(40, 30);
    for (const auto& [data, format] : std::vector<std::pair<QByteArray, QtPictureFormat>>{
             {EncodeWithQt(picture, "bmp"), QtPictureFormat::Bmp},
             {EncodeWithQt(Indexed(picture), "bmp"), QtPictureFormat::Bmp},
             {EncodeWithQt(picture.convertToFormat(QImage::Format_ARGB32), "bmp"), QtPictureFormat::Bmp},
             {EncodeWithQt(picture, "ico"), QtPictureFormat::Ico},
             {Gif(), QtPictureFormat::Gif}}) {
        const QImage image = DecodeWithQtReader(data, format);
        EXPECT_EQ(image.size(), QSize(40, 30));
        ExpectQuadrants(image);
    }
}

TEST(QtPictureDecoder, ReadsRunLengthBitmaps)
{
    const QImage image = DecodeWithQtReader(Rle8Bmp(), QtPictureFormat::Bmp);
    ASSERT_EQ(image.size(), QSize(4, 2));
    // The first RLE row, a run of index 1, is the bottom row y = 1, so it is green.
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 255, 0));  // the bottom row is stored first
    // The top row holds literals 2, 3 and 0 (blue, white, red) at x = 0..2, then a run of index 0,
    // red, at x = 3.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
}

TEST(QtPictureDecoder, TakesTheLargestPictureOfAnIcon)
{
    // The largest picture is the middle entry, so picking the first or the last entry would fail.
    const QImage image = DecodeWithQtReader(
        MultiIcon({QuadrantPicture(16, 16), QuadrantPicture(48, 40), QuadrantPicture(32, 32)}), QtPictureFormat::Ico);
    EXPECT_EQ(image.size(), QSize(48, 40));
    ExpectQuadrants(image);
}

TEST(QtPictureDecoder, TransparentIconPartsShowWhite)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    const QImage image = DecodeWithQtReader(EncodeWithQt(picture, "ico"), QtPictureFormat::Ico);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(QtPictureDecoder, RaisesQtsAllocationLimitOnlyWhileReading)
{
    // Qt draws GIF frames on a 32-bit canvas: 6000 × 6000 needs 144 MB, above Qt's default
    // limit of 128 MB, though far below our own cap.
    const int before = QImageReader::allocationLimit();
    const QByteArray gif = MakeGif(6000, 6000, Palette, std::vector<unsigned char>(36'000'000, 2));
    const QImage image = DecodeWithQtReader(gif, QtPictureFormat::Gif);
    EXPECT_EQ(image.size(), QSize(6000, 6000));
    // Index 2 everywhere makes the far corner blue; the limit has to be back to its old value
    // after the call.
    EXPECT_EQ(image.pixel(5999, 5999), qRgb(0, 0, 255));
    EXPECT_EQ(QImageReader::allocationLimit(), before);
}

TEST(GifCheck, AgreesWithQtOnCompressedData)
{
    // A busy pattern makes long LZW streams: the code width grows to 12 bits and the table is
    // cleared several times.
    constexpr int w = 300, h = 200;
    std::vector<unsigned char> indices;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indices.push_back(static_cast<unsigned char>((x * 7 + y * 3 + x * y) % 4));
    const QByteArray gif = MakeGif(w, h, Palette, indices);
    ASSERT_TRUE(GifFirstFrameComplete(Bytes(gif)));
    const QImage image = DecodeWithQtReader(gif, QtPictureFormat::Gif);
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 5)
            ASSERT_EQ(image.pixel(x, y), Palette[indices[static_cast<std::size_t>(y * w + x)]]) << x << "," << y;
    // Two thirds of the file ends inside the code stream, which has to count as incomplete.
    EXPECT_FALSE(GifFirstFrameComplete(Bytes(gif.left(gif.size() * 2 / 3))));
}

TEST(BmpCheck, FindsEveryMissingByte)
{
    const QImage picture = QuadrantPicture(13, 7);  // odd width: padded rows
    for (const QByteArray& bmp : {EncodeWithQt(picture, "bmp"), EncodeWithQt(Indexed(picture), "bmp"),
                                  EncodeWithQt(picture.convertToFormat(QImage::Format_Mono), "bmp"),
                                  EncodeWithQt(picture.convertToFormat(QImage::Format_ARGB32), "bmp")}) {
        EXPECT_TRUE(BmpHasAllPixelData(Bytes(bmp)));
        EXPECT_TRUE(BmpHasAllPixelData(Bytes(bmp + "trailing")));
        // The pixel-data offset is read from file bytes 10..11, the low half of the 32-bit field.
        const qsizetype dataStart = static_cast<unsigned char>(bmp[10]) | static_cast<unsigned char>(bmp[11]) << 8;
        // The largest cut removes all the pixel data and leaves only the headers and palette.
        for (qsizetype cut = 1; cut <= bmp.size() - dataStart; ++cut)
            ASSERT_FALSE(BmpHasAllPixelData(Bytes(bmp.chopped(cut)))) << "cut " << cut;
    }
}

TEST(BmpCheck, FollowsRunLengthStreams)
{
    const QByteArray rle = Rle8Bmp();
    EXPECT_TRUE(BmpHasAllPixelData(Bytes(rle)));
    // chopped(2) drops only the end-of-picture code; cuts of 3, 5, 8 and 12 reach into the row
    // codes.
    EXPECT_TRUE(BmpHasAllPixelData(Bytes(rle.chopped(2))));  // no end code, last row whole
    for (const qsizetype cut : {3, 5, 8, 12})
        EXPECT_FALSE(BmpHasAllPixelData(Bytes(rle.chopped(cut)))) << "cut " << cut;
}

TEST(GifCheck, NeedsEveryPixelOfTheFirstFrame)
{
    const QByteArray gif = Gif();
    EXPECT_TRUE(GifFirstFrameComplete(Bytes(gif)));
    // chopped(2) removes only the block terminator and the ';' trailer.
    EXPECT_TRUE(GifFirstFrameComplete(Bytes(gif.chopped(2))));  // no terminator and trailer
    // Past the terminator and the trailer, cutting two code bytes always cuts into the codes
    // of pixels, whatever the end code's share of them.
    for (qsizetype cut = 4; cut < gif.size(); ++cut)
        ASSERT_FALSE(GifFirstFrameComplete(Bytes(gif.chopped(cut)))) << "cut " << cut;
}

TEST(GifCheck, RefusesBrokenStructure)
{
    const QByteArray gif = Gif();
    QByteArray undefinedCode = gif;
    // 13 header bytes, 768 palette bytes, a 10-byte descriptor, the minimum-size byte and the
    // block length lead to the first code byte. The second 9-bit code takes the top 7 bits of byte
    // 1 and the low 2 bits of byte 2, all set: 511, far above the next free code 258.
    undefinedCode[13 + 768 + 10 + 1 + 1] = '\xFF';  // the first code after the clear: 0x1FF
    undefinedCode[13 + 768 + 10 + 1 + 2] = '\xFF';
    EXPECT_FALSE(GifFirstFrameComplete(Bytes(undefinedCode)));
    // A 1 × 1 screen with no palette and the trailer straight after it: there is no image
    // descriptor to find.
    EXPECT_FALSE(GifFirstFrameComplete(Bytes(QByteArray("GIF89a\1\0\1\0\0\0\0;", 14))));  // no image
    EXPECT_FALSE(GifFirstFrameComplete(Bytes(QByteArray("GIF89a"))));

    QByteArray withExtension = gif;  // a comment before the image is skipped
    // The comment extension goes between the palette and the image descriptor: introducer, label,
    // a 3-byte block and a zero terminator.
    withExtension.insert(13 + 768,
                         QByteArray("\x21\xFE\x03"
                                    "abc\x00",
                                    7));
    EXPECT_TRUE(GifFirstFrameComplete(Bytes(withExtension)));
}

// make builds the bad bytes only when the test runs, and message is the prefix the failure text
// has to start with.
struct FormatFailure
{
    const char* name;
    QByteArray (*make)();
    QtPictureFormat format;
    const char* message;
};

// googletest prints the parameter by name instead of dumping its bytes.
void PrintTo(const FormatFailure& param, std::ostream* out)
{
    *out << param.name;
}

// clang-format off
const FormatFailure Failures[] = {
    {"BmpCut", [] { return EncodeWithQt(QuadrantPicture(40, 30), "bmp").chopped(100); }, QtPictureFormat::Bmp, "The BMP file is truncated or corrupt"},
    {"BmpRunLengthCut", [] { return Rle8Bmp().chopped(5); }, QtPictureFormat::Bmp, "The BMP file is truncated or corrupt"},
    {"BmpHeaderOnly", [] { return EncodeWithQt(QuadrantPicture(40, 30), "bmp").left(30); }, QtPictureFormat::Bmp, "The file is not a valid BMP picture"},
    {"BmpWrongBitCount", [] { QByteArray b = EncodeWithQt(QuadrantPicture(4, 4), "bmp"); b[28] = 7; return b; }, QtPictureFormat::Bmp, "The file is not a valid BMP picture"},
    {"BmpGif", [] { return Gif(); }, QtPictureFormat::Bmp, "The file is not a valid BMP picture"},
    {"GifCut", [] { return Gif().chopped(10); }, QtPictureFormat::Gif, "The GIF file is truncated or corrupt"},
    {"GifBmp", [] { return EncodeWithQt(QuadrantPicture(4, 4), "bmp"); }, QtPictureFormat::Gif, "The file is not a valid GIF picture"},
    {"GifZeroWidth", [] { return MakeGif(0, 30, Palette, {}); }, QtPictureFormat::Gif, "The picture is empty"},
    {"GifHuge", [] { return MakeGif(65535, 65535, Palette, {0, 1, 2}); }, QtPictureFormat::Gif, "The picture is too large (65535 \u00d7 65535 pixels)"},
    {"IcoCut", [] { return EncodeWithQt(QuadrantPicture(40, 30), "ico").chopped(50); }, QtPictureFormat::Ico, "The icon file is truncated or corrupt"},
    {"IcoJpeg", [] { return EncodeJpeg(QuadrantPicture(16, 16)); }, QtPictureFormat::Ico, "The file is not a valid icon picture"},
};
// clang-format on

class QtFormatFailures : public testing::TestWithParam<FormatFailure>
{
};

TEST_P(QtFormatFailures, FailWithAClearMessage)
{
    const std::string failure = FailureOf(GetParam().make(), GetParam().format);
    // rfind(message, 0) == 0 means the failure starts with the message, so more detail may follow
    // it.
    EXPECT_EQ(failure.rfind(GetParam().message, 0), 0u) << failure;
}

// Test names come from the name field, which therefore has to be unique and valid as a googletest
// name.
INSTANTIATE_TEST_SUITE_P(All, QtFormatFailures, testing::ValuesIn(Failures),
                         [](const testing::TestParamInfo<FormatFailure>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
