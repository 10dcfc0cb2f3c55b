// The bad-input table: every kind of broken, mislabelled, oversized or unreadable file, opened
// the way the program opens it (LoadPictureFile on a file), must end in a PictureError with a
// clear message, never a crash, a hang or a half-drawn photo.
#include "view/decode/MetafileProtocol.h"
#include "view/decode/PictureError.h"
#include "view/decode/PictureFormats.h"

#include "PictureFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Each maker encodes a fresh valid picture of its format, so every case below starts from a file
// the decoder accepts and differs from it only by the damage the case applies.
QByteArray Jpeg()
{
    return EncodeJpeg(QuadrantPicture(64, 48));
}
QByteArray Bmp()
{
    return EncodeWithQt(QuadrantPicture(40, 30), "bmp");
}
QByteArray Ico()
{
    return EncodeWithQt(QuadrantPicture(32, 32), "ico");
}
QByteArray Gif()
{
    return MakeGif(40, 30, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, std::vector<unsigned char>(1200, 1));
}

// Deterministic noise from a linear congruential generator with a fixed seed, each byte taken from
// the top eight bits of the state. A failing case therefore sees the same bytes on every run, and
// a size of zero gives an empty array.
QByteArray Garbage(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& c : data)
        c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    return data;
}

// Overwrites bytes.size() bytes starting at position at and keeps the length. data is taken by
// value, so the caller's array is left as it was.
QByteArray Patched(QByteArray data, qsizetype at, const QByteArray& bytes)
{
    data.replace(at, bytes.size(), bytes);
    return data;
}

// One row of the table. name labels the test, fileName carries the extension that picks the
// decoder, make builds the bytes written to disk, and message is matched only as a prefix of the
// error text.
struct BadFile
{
    const char* name;
    const char* fileName;
    // A plain function pointer, so only captureless lambdas fit in the table.
    QByteArray (*make)();
    const char* message;  // the start of the expected message
};

// Lets GoogleTest print a failing parameter by its case name instead of dumping the struct's
// bytes.
void PrintTo(const BadFile& param, std::ostream* out)
{
    *out << param.name;
}

// clang-format off
const BadFile BadFileCases[] = {
    // JPEG
    {"JpegTruncated", "a.jpg", [] { return Jpeg().left(Jpeg().size() / 2); }, "The JPEG file is truncated or corrupt"},
    {"JpegCorrupt", "a.jpg", [] { QByteArray j = Jpeg(); for (qsizetype i = FirstScanData(j); i < j.size() - 2; i += 5) j[i] = '\xFF'; return j; }, "The JPEG file is truncated or corrupt"},
    {"JpegAbsurdSize", "a.jpeg", [] { return WithJpegSize(Jpeg(), 60000, 60000); }, "The picture is too large (60000 \u00d7 60000 pixels)"},
    {"JpegZeroHeight", "a.jpg", [] { return WithJpegSize(Jpeg(), 64, 0); }, "The picture is empty"},
    {"JpegThousandsOfScans", "a.jpg", [] { JpegOptions o; o.spectralOnly = true; return WithRepeatedLastScan(EncodeJpeg(QuadrantPicture(16, 16), o), 3000); }, "The JPEG file is truncated or corrupt (more than 1000 scans)"},
    {"JpegHoldsABmp", "a.jpg", [] { return Bmp(); }, "The file is not a valid JPEG picture"},
    {"JpegGarbage", "a.jpg", [] { return Garbage(5000); }, "The file is not a valid JPEG picture"},
    // BMP: the width and height fields are at bytes 18 and 22
    {"BmpTruncated", "a.bmp", [] { return Bmp().left(Bmp().size() / 2); }, "The BMP file is truncated or corrupt"},
    {"BmpCorrupt", "a.bmp", [] { return Patched(Bmp(), 28, QByteArray("\x05\x00", 2)); }, "The file is not a valid BMP picture"},
    {"BmpAbsurdSize", "a.bmp", [] { return Patched(Bmp(), 18, QByteArray("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8)); }, "The picture is too large (100000 \u00d7 100000 pixels)"},
    {"BmpLargeSizeTinyFile", "a.bmp", [] { return Patched(Bmp(), 18, QByteArray("\x10\x27\x00\x00\x10\x27\x00\x00", 8)); }, "The BMP file is truncated or corrupt"},
    {"BmpZeroWidth", "a.bmp", [] { return Patched(Bmp(), 18, QByteArray(4, '\0')); }, "The picture is empty (0 \u00d7 30 pixels)"},
    {"BmpHoldsAJpeg", "a.BMP", [] { return Jpeg(); }, "The file is not a valid BMP picture"},
    // GIF: the screen size is at byte 6, the frame size at byte 13 + 768 + 5
    {"GifTruncated", "a.gif", [] { return Gif().chopped(6); }, "The GIF file is truncated or corrupt"},
    {"GifCorrupt", "a.gif", [] { return Patched(Gif(), 13 + 768 + 11, QByteArray(40, '\xFF')); }, "The GIF file is truncated or corrupt"},
    {"GifAbsurdSize", "a.gif", [] { return Patched(Gif(), 6, QByteArray(4, '\xFF')); }, "The picture is too large (65535 \u00d7 65535 pixels)"},
    {"GifFrameLargerThanData", "a.gif", [] { return Patched(Gif(), 13 + 768 + 5, QByteArray("\x00\x10\x00\x10", 4)); }, "The GIF file is truncated or corrupt"},
    {"GifHoldsAJpeg", "a.gif", [] { return Jpeg(); }, "The file is not a valid GIF picture"},
    // ICO
    {"IcoTruncated", "a.ico", [] { return Ico().left(Ico().size() / 2); }, "The icon file is truncated or corrupt"},
    {"IcoCorrupt", "a.ico", [] { return Patched(Ico(), 6, Garbage(16)); }, "The file is not a valid icon picture"},
    {"IcoHoldsAGif", "a.ico", [] { return Gif(); }, "The file is not a valid icon picture"},
    // Metafiles, rendered by the helper
    {"WmfTruncated", "a.wmf", [] { return MakeWmf(100, 50, qRgb(1, 2, 3)).left(40); }, "The file is not a valid WMF picture"},
    {"WmfGarbage", "a.wmf", [] { return Garbage(3000); }, "The file is not a valid WMF picture"},
    {"WmfAbsurdSize", "a.wmf", [] { return Patched(MakeWmf(100, 50, 0), 10, QByteArray("\xFF\x7F\xFF\x7F\x01\x00", 6)); }, "The picture is too large"},
    {"WmfZeroSize", "a.wmf", [] { return Patched(MakeWmf(100, 50, 0), 10, QByteArray(4, '\0')); }, "The picture is empty"},
    {"EmfTruncated", "a.emf", [] { return MakeEmf(100, 50, 0).left(60); }, "The file is not a valid EMF picture"},
    {"EmfGarbage", "a.emf", [] { return Garbage(3000); }, "The file is not a valid EMF picture"},
    {"EmfAbsurdSize", "a.emf", [] { return Patched(MakeEmf(100, 50, 0), 32, QByteArray("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8)); }, "The picture is too large"},
    {"EmfHoldsAWmf", "a.emf", [] { return MakeWmf(100, 50, 0); }, "The file is not a valid EMF picture"},
    // Any format
    {"EmptyFile", "a.jpg", [] { return QByteArray(); }, "Cannot open file \""},
    {"UnknownExtension", "a.png", [] { return Jpeg(); }, "Unknown picture file extension (.png)"},
    {"NoExtension", "picture", [] { return Jpeg(); }, "Unknown picture file extension (.)"},
};
// clang-format on

class BadFiles : public testing::TestWithParam<BadFile>
{
protected:
    // GoogleTest builds a new fixture for each parameter, so every case writes into its own folder
    // and never sees another case's file. The folder is removed with the fixture.
    QTemporaryDir m_folder;
};

// The bad bytes are written to disk and loaded through the program's entry point, so extension
// dispatch and file reading are exercised as well as the decoder.
TEST_P(BadFiles, FailWithAClearMessage)
{
    const BadFile& bad = GetParam();
    const QString path = m_folder.filePath(QString::fromLatin1(bad.fileName));
    QFile file(path);
    // Without a writable file the result would say nothing about decoding, so the test stops here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad.make());
    file.close();
    try {
        // Any return, even a null image, fails the case: only a thrown PictureError passes. Other
        // exception types escape the test body and GoogleTest reports them as errors.
        LoadPictureFile(path);
        FAIL() << "no failure";
    } catch (const PictureError& error) {
        // rfind from position 0 can only match at index 0, so it returns 0 exactly when the
        // message begins with the expected text. A case's message can therefore stop before
        // details it does not pin down.
        EXPECT_EQ(std::string(error.what()).rfind(bad.message, 0), 0u) << error.what();
    }
}

// Case names become test names, so a failure reads as All/BadFiles.JpegTruncated rather than as an
// index. The names must stay unique and made only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, BadFiles, testing::ValuesIn(BadFileCases),
                         [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

// Returns the PictureError text, or a marker string when loading succeeds, so the tests below can
// compare whole messages with EXPECT_EQ.
std::string FailureOf(const QString& path)
{
    try {
        LoadPictureFile(path);
    } catch (const PictureError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(LoadPictureFile, NamesTheFileAndTheReasonItCannotBeOpened)
{
    QTemporaryDir folder;
    // For a missing file, the message carries the system's reason and the path in native
    // separators.
    const QString missing = folder.filePath(QStringLiteral("missing.jpg"));
    EXPECT_EQ(FailureOf(missing),
              "Cannot open file \"" + QDir::toNativeSeparators(missing).toStdString()
                  + "\". No such file or directory");

    // A folder named like a JPEG passes the extension check and must then be refused as a folder
    // rather than read.
    const QString directory = folder.filePath(QStringLiteral("folder.jpg"));
    ASSERT_TRUE(QDir().mkdir(directory));
    EXPECT_EQ(FailureOf(directory),
              "Cannot open file \"" + directory.toStdString() + "\". It is a folder, not a file.");

    const QString empty = folder.filePath(QStringLiteral("empty.gif"));
    // Opening for writing and letting the temporary QFile close creates a zero-byte file. Its
    // emptiness must be reported rather than handed to the GIF decoder.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(FailureOf(empty), "Cannot open file \"" + empty.toStdString() + "\". The file is empty.");

    // The name is given in full, however the caller wrote it.
    const QString relative = QDir::current().relativeFilePath(missing);
    // The relative form of the missing path must still produce a message that contains the
    // absolute path.
    EXPECT_NE(FailureOf(relative).find(missing.toStdString()), std::string::npos);
}

TEST(LoadPictureFile, ChecksTheExtensionBeforeTheFile)
{
    // The path does not exist, yet the message is about the extension. An unknown extension is
    // therefore rejected before any attempt to open the file, and it is quoted as written, with
    // its letter case.
    EXPECT_EQ(FailureOf(QStringLiteral("/nowhere/photo.Tiff")), "Unknown picture file extension (.Tiff)");
}

TEST(LoadPictureFile, IgnoresTheLetterCaseOfExtensions)
{
    QTemporaryDir folder;
    // Mixed-case spellings, including the four-letter jpeg form. The GIF name is the only one
    // ending in F, which picks its content.
    for (const char* name : {"a.JPG", "b.Jpeg", "c.GiF"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(name).endsWith("F") ? Gif() : Jpeg());
        file.close();
        const QImage photo = LoadPictureFile(path);
        EXPECT_FALSE(photo.isNull()) << name;
        // Both the JPEG and the GIF results come back as Format_RGB32.
        EXPECT_EQ(photo.format(), QImage::Format_RGB32) << name;
    }
}

TEST(PictureFormats, OneTableNamesEveryExtensionOnce)
{
    std::vector<std::string> extensions;
    for (const PictureFormat& format : PictureFormats())
        extensions.emplace_back(format.extension);
    // The order of the table is checked as well as its contents, so adding a format means updating
    // this list.
    EXPECT_EQ(extensions, (std::vector<std::string>{"jpg", "jpeg", "bmp", "ico", "emf", "wmf", "gif"}));
    // The lookup ignores letter case: upper-case GIF finds the lower-case gif entry and its name
    // and description.
    const PictureFormat* gif = FindPictureFormat(QStringLiteral("GIF"));
    ASSERT_NE(gif, nullptr);
    EXPECT_STREQ(gif->name, "GIF");
    EXPECT_STREQ(gif->description, "GIF Image");
    // An unknown extension and an empty string both give nullptr rather than an exception.
    EXPECT_EQ(FindPictureFormat(QStringLiteral("png")), nullptr);
    EXPECT_EQ(FindPictureFormat(QString()), nullptr);
}

}  // namespace
