// The JPEG decoder on files made by libjpeg's own encoder: colours of every colour model, the
// eight EXIF orientations (checked against Qt's reader too), the scan limit and the failures.
#include "view/decode/JpegDecoder.h"
#include "view/decode/PictureError.h"

#include "PictureFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <cstdlib>

namespace {

// Wraps the bytes as a span for DecodeJpeg. PhotoLimits is the default; SmallerLimitsAreHonoured
// passes its own limits.
QImage Decode(const QByteArray& jpeg, const PictureLimits& limits = PhotoLimits)
{
    return DecodeJpeg({reinterpret_cast<const std::uint8_t*>(jpeg.constData()), static_cast<std::size_t>(jpeg.size())},
                      limits);
}

// Catches only PictureError and returns its text, or "(no failure)", so both outcomes compare as
// strings.
std::string FailureOf(const QByteArray& jpeg, const PictureLimits& limits = PhotoLimits)
{
    try {
        Decode(jpeg, limits);
    } catch (const PictureError& error) {
        return error.what();
    }
    return "(no failure)";
}

// JPEG is lossy: colours within a small distance count as equal.
void ExpectColor(const QImage& image, int x, int y, QRgb expected, int tolerance = 6)
{
    // Alpha must be exactly 255: the result is opaque whatever tolerance the colour gets.
    const QRgb got = image.pixel(x, y);
    EXPECT_LE(std::abs(qRed(got) - qRed(expected)), tolerance) << "red at " << x << "," << y;
    EXPECT_LE(std::abs(qGreen(got) - qGreen(expected)), tolerance) << "green at " << x << "," << y;
    EXPECT_LE(std::abs(qBlue(got) - qBlue(expected)), tolerance) << "blue at " << x << "," << y;
    EXPECT_EQ(qAlpha(got), 255);
}

// Samples near each corner of QuadrantPicture's red, green / blue, white layout, far from the
// quadrant borders where lossy coding mixes colours.
void ExpectQuadrants(const QImage& image)
{
    // An ASSERT in this void helper returns only from the helper; the calling test keeps running.
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    ExpectColor(image, 2, 2, qRgb(255, 0, 0));
    ExpectColor(image, w - 3, 2, qRgb(0, 255, 0));
    ExpectColor(image, 2, h - 3, qRgb(0, 0, 255));
    ExpectColor(image, w - 3, h - 3, qRgb(255, 255, 255));
}

struct ColorCase
{
    const char* name;
    JpegOptions options;
};

void PrintTo(const ColorCase& param, std::ostream* out)
{
    *out << param.name;
}

class JpegColors : public testing::TestWithParam<ColorCase>
{
};

// Each colour model and coding mode must come back at the encoded 64×48 size with the same four
// corner colours.
TEST_P(JpegColors, DecodeToTheRightSizeAndColours)
{
    const QImage image = Decode(EncodeJpeg(QuadrantPicture(64, 48), GetParam().options));
    ASSERT_EQ(image.size(), QSize(64, 48));
    ExpectQuadrants(image);
}

// Starts from default JpegOptions and lets a captureless lambda change one field, so each named
// set below differs from the defaults in exactly one setting.
JpegOptions Options(void (*set)(JpegOptions&))
{
    JpegOptions options;
    set(options);
    return options;
}
const JpegOptions ProgressiveOptions = Options([](JpegOptions& o) { o.progressive = true; });
const JpegOptions SpectralOnlyOptions = Options([](JpegOptions& o) { o.spectralOnly = true; });
const JpegOptions ArithmeticOptions = Options([](JpegOptions& o) { o.arithmetic = true; });
const JpegOptions CmykOptions = Options([](JpegOptions& o) { o.colors = JpegOptions::Colors::Cmyk; });
const JpegOptions GrayOptions = Options([](JpegOptions& o) { o.colors = JpegOptions::Colors::Gray; });

// Default options plus an EXIF APP1 segment carrying the given orientation.
JpegOptions WithExif(int orientation)
{
    JpegOptions options;
    options.app1 = ExifApp1(orientation);
    return options;
}

INSTANTIATE_TEST_SUITE_P(All, JpegColors,
                         testing::Values(ColorCase{"Baseline", {}}, ColorCase{"Progressive", ProgressiveOptions},
                                         ColorCase{"SpectralScans", SpectralOnlyOptions},
                                         ColorCase{"Arithmetic", ArithmeticOptions},
                                         ColorCase{"AdobeCmyk", CmykOptions}),
                         [](const testing::TestParamInfo<ColorCase>& param) { return std::string(param.param.name); });

// A gray JPEG has one channel, which must be copied into red, green and blue. It is checked with a
// tighter tolerance of 2.
TEST(JpegDecoder, GrayscaleBecomesEqualChannels)
{
    QImage gray(32, 16, QImage::Format_RGB32);
    gray.fill(qRgb(90, 90, 90));
    const QImage image = Decode(EncodeJpeg(gray, GrayOptions));
    ExpectColor(image, 5, 5, qRgb(90, 90, 90), 2);
}

// A single mixed colour tests the CMYK-to-RGB conversion on all three channels at once, which the
// pure quadrant colours would not.
TEST(JpegDecoder, CmykMixedColoursComeBack)
{
    QImage mixed(16, 16, QImage::Format_RGB32);
    mixed.fill(qRgb(128, 64, 200));
    const QImage image = Decode(EncodeJpeg(mixed, CmykOptions));
    ExpectColor(image, 8, 8, qRgb(128, 64, 200), 3);
}

// EXIF orientation: the colours the upright photo shows in its top-left and top-right corners,
// the stored picture being QuadrantPicture (red, green / blue, white).
struct OrientationCase
{
    int orientation;
    QRgb topLeft;
    QRgb topRight;
};

// Opaque ARGB values, so they compare directly with what image.pixel() returns.
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

void PrintTo(const OrientationCase& param, std::ostream* out)
{
    *out << "orientation " << param.orientation;
}

class JpegOrientation : public testing::TestWithParam<OrientationCase>
{
};

TEST_P(JpegOrientation, ShowsThePhotoUpright)
{
    const auto [orientation, topLeft, topRight] = GetParam();
    const QByteArray jpeg = EncodeJpeg(QuadrantPicture(64, 32), WithExif(orientation));
    const QImage image = Decode(jpeg);
    // Orientations 5 to 8 include a transpose, so width and height trade places: a stored 64×32
    // picture is shown as 32×64.
    const bool swapped = orientation >= 5;
    ASSERT_EQ(image.size(), swapped ? QSize(32, 64) : QSize(64, 32));
    // Sampled one pixel in from the top corners of the turned image, so the top-right position
    // follows the new width.
    ExpectColor(image, 1, 1, topLeft);
    ExpectColor(image, image.width() - 2, 1, topRight);

    // Qt's own reader, turning by the same tag, must agree pixel for pixel in the corners.
    QBuffer buffer;
    buffer.setData(jpeg);
    // Qt's reader with setAutoTransform applies the EXIF tag itself and serves as an independent
    // reference.
    QImageReader qt(&buffer, "jpeg");
    qt.setAutoTransform(true);
    const QImage reference = qt.read();
    ASSERT_EQ(reference.size(), image.size());
    // Top-left, top-right and bottom-left together tell all eight orientations apart, so matching
    // these three corners pins down the turn.
    for (const QPoint p : {QPoint(1, 1), QPoint(image.width() - 2, 1), QPoint(1, image.height() - 2)})
        ExpectColor(image, p.x(), p.y(), reference.pixel(p), 2);
}

// Worked example for 6: turning the stored picture a quarter clockwise moves the bottom-left blue
// to the top-left and the top-left red to the top-right, so the top row reads blue, red.
INSTANTIATE_TEST_SUITE_P(All, JpegOrientation,
                         testing::Values(OrientationCase{1, Red, Green}, OrientationCase{2, Green, Red},
                                         OrientationCase{3, White, Blue}, OrientationCase{4, Blue, White},
                                         OrientationCase{5, Red, Blue}, OrientationCase{6, Blue, Red},
                                         OrientationCase{7, White, Green}, OrientationCase{8, Green, White}),
                         [](const testing::TestParamInfo<OrientationCase>& param) {
                             return "Orientation" + std::to_string(param.param.orientation);
                         });

// A file padded to MaxJpegScans by WithRepeatedLastScan still decodes. The same file padded with
// 5000 is refused, and the scan limit is named in the message.
TEST(JpegDecoder, ScanLimitLetsRealFilesThroughAndStopsFloods)
{
    const QByteArray jpeg = EncodeJpeg(QuadrantPicture(16, 16), SpectralOnlyOptions);
    ExpectQuadrants(Decode(WithRepeatedLastScan(jpeg, MaxJpegScans)));
    const std::string failure = FailureOf(WithRepeatedLastScan(jpeg, 5000));
    EXPECT_NE(failure.find("more than 1000 scans"), std::string::npos) << failure;
}

// Zero bytes inserted just before the final two-byte end marker must leave the picture unchanged.
TEST(JpegDecoder, StrayBytesBeforeTheEndMarkerAreHarmless)
{
    QByteArray jpeg = EncodeJpeg(QuadrantPicture(32, 32));
    jpeg.insert(jpeg.size() - 2, QByteArray("\x00\x00\x00", 3));
    ExpectQuadrants(Decode(jpeg));
}

struct FailureCase
{
    const char* name;
    QByteArray (*make)();
    const char* message;
};

void PrintTo(const FailureCase& param, std::ostream* out)
{
    *out << param.name;
}

// Several makers call Good() twice in one expression. Their cut lengths are right only because
// encoding the same picture gives the same bytes every time.
QByteArray Good()
{
    return EncodeJpeg(QuadrantPicture(64, 64));
}

// clang-format off
const FailureCase Failures[] = {
    {"CutInTheMiddle", [] { return Good().left(Good().size() / 2); }, "The JPEG file is truncated or corrupt (Premature end of JPEG file)"},
    {"CutInTheHeader", [] { return Good().left(FirstScanData(Good()) - 4); }, "The JPEG file is truncated or corrupt"},
    {"CutBeforeTheLastRows", [] { return Good().left(Good().size() - 40); }, "The JPEG file is truncated or corrupt"},
    {"ProgressiveCut", [] { const QByteArray j = EncodeJpeg(QuadrantPicture(64, 64), ProgressiveOptions); return j.left(j.size() * 3 / 4); }, "The JPEG file is truncated or corrupt"},
    {"GarbageInTheData", [] { QByteArray j = Good(); for (qsizetype i = FirstScanData(j) + 10; i < j.size() - 10; i += 7) j[i] = '\xFF'; return j; }, "The JPEG file is truncated or corrupt (Corrupt JPEG data"},
    {"NotAJpeg", [] { return QByteArray("BM this is a bitmap, not a JPEG"); }, "The file is not a valid JPEG picture"},
    {"OnlyTheStartMarker", [] { return QByteArray("\xFF\xD8", 2); }, "The JPEG file is truncated or corrupt"},
    {"ZeroWidth", [] { return WithJpegSize(Good(), 0, 64); }, "The picture is empty (0 \u00d7 64 pixels)"},
    {"HugeDeclaredSize", [] { return WithJpegSize(Good(), 65000, 65000); }, "The picture is too large (65000 \u00d7 65000 pixels); the largest supported is about 250 megapixels, at most 65535 pixels a side"},
    {"SizeBeyondLibjpeg", [] { return WithJpegSize(Good(), 65535, 100); }, "The JPEG file is truncated or corrupt (Maximum supported image dimension is 65500 pixels)"},
    {"LargeSizeInATinyFile", [] { return WithJpegSize(Good(), 15000, 15000); }, "The JPEG file is truncated or corrupt (the file is too short for its picture size)"},
};
// clang-format on

class JpegFailures : public testing::TestWithParam<FailureCase>
{
};

// Worked example for the size cases: 65535×100 is about 6.6 megapixels and within 65535 a side, so
// it passes the program's limits and reaches libjpeg, whose own 65500 limit supplies the message.
// 15000×15000 is 225 megapixels and passes too, but this small file is too short for it.
TEST_P(JpegFailures, FailWithAClearMessage)
{
    const std::string failure = FailureOf(GetParam().make());
    EXPECT_EQ(failure.rfind(GetParam().message, 0), 0u) << failure;
}

INSTANTIATE_TEST_SUITE_P(All, JpegFailures, testing::ValuesIn(Failures),
                         [](const testing::TestParamInfo<FailureCase>& param) {
                             return std::string(param.param.name);
                         });

// A damaged file opens when every row still comes from its own data, whatever libjpeg warned
// about on the way, and is refused when rows are missing or only guessed. Each case is decoded
// from memory and from a file (read in pieces), with the same outcome.
struct DamageCase
{
    const char* name;
    JpegOptions options;
    QByteArray (*damage)(const QByteArray& intact);
    bool opens;  // and then shows the intact file's picture, pixel for pixel
};

void PrintTo(const DamageCase& param, std::ostream* out)
{
    *out << param.name;
}

// restartRows = 1 asks for a restart interval of one row, giving the damage cases restart markers
// to cut at or to place stray bytes before.
JpegOptions Restarts()
{
    JpegOptions options;
    options.restartRows = 1;
    return options;
}
JpegOptions ScanPerComponent()
{
    JpegOptions options;
    options.scanPerComponent = true;
    return options;
}

// Drops the final two bytes, the end marker the encoder writes last.
QByteArray WithoutEndMarker(const QByteArray& j)
{
    return j.chopped(2);
}
// Inserts four non-marker bytes at position at, which the decoder must skip without losing rows.
QByteArray StrayBytesAt(QByteArray j, qsizetype at)
{
    return j.insert(at, QByteArray("\x12\x34\x00\x56", 4));
}
// Cuts just before the SOS marker of scan number scan, counted from 0, so CutAtScan(j, 1) keeps
// only the first scan. at() throws if the file has fewer scans.
QByteArray CutAtScan(const QByteArray& j, std::size_t scan)
{
    return j.left(MarkerOffsets(j, 0xDA).at(scan));
}

// clang-format off
const DamageCase Damage[] = {
    {"BaselineWithoutEndMarker", {}, WithoutEndMarker, true},
    {"ProgressiveWithoutEndMarker", ProgressiveOptions, WithoutEndMarker, true},
    {"ScanPerComponentWithoutEndMarker", ScanPerComponent(), WithoutEndMarker, true},
    {"RestartsWithoutEndMarker", Restarts(), WithoutEndMarker, true},
    {"BytesAfterTheEndMarker", {}, [](const QByteArray& j) { return j + QByteArray("\x00\xFF\xD8 trailing data", 17); }, true},
    {"StrayBytesBeforeTheScan", {}, [](const QByteArray& j) { return StrayBytesAt(j, MarkerOffsets(j, 0xDA).front()); }, true},
    {"StrayBytesBeforeARestartMarker", Restarts(), [](const QByteArray& j) { return StrayBytesAt(j, MarkerOffsets(j, 0xD0).front()); }, true},
    {"StrayBytesBetweenProgressiveScans", ProgressiveOptions, [](const QByteArray& j) { return StrayBytesAt(j, MarkerOffsets(j, 0xDA).at(3)); }, true},
    {"CutInTheScanData", {}, [](const QByteArray& j) { return j.left((FirstScanData(j) + j.size()) / 2); }, false},
    {"RestartsCutInTheScanData", Restarts(), [](const QByteArray& j) { return j.left(MarkerOffsets(j, 0xD0).front()); }, false},
    {"ProgressiveCutAfterItsFirstScan", ProgressiveOptions, [](const QByteArray& j) { return CutAtScan(j, 1); }, false},
    {"ProgressiveCutBeforeItsLastScan", ProgressiveOptions, [](const QByteArray& j) { return CutAtScan(j, MarkerOffsets(j, 0xDA).size() - 1); }, false},
    {"SpectralScansCutAfterTheDcScan", SpectralOnlyOptions, [](const QByteArray& j) { return CutAtScan(j, 1); }, false},
    {"ScanPerComponentCutAfterTheFirstScan", ScanPerComponent(), [](const QByteArray& j) { return CutAtScan(j, 1); }, false},
    // Arithmetic-coded data runs out without a warning, so a cut cannot be told from a complete
    // scan: such a file without its end marker is refused.
    {"ArithmeticWithoutEndMarker", ArithmeticOptions, WithoutEndMarker, false},
};
// clang-format on

class JpegDamage : public testing::TestWithParam<DamageCase>
{
};

TEST_P(JpegDamage, OpensOnlyWhenEveryRowIsTheFilesOwn)
{
    const DamageCase& c = GetParam();
    const QByteArray intact = EncodeJpeg(QuadrantPicture(64, 48), c.options);
    const QByteArray damaged = c.damage(intact);
    // Guards against a damage function that changes nothing, which would let an opens case pass
    // trivially.
    ASSERT_NE(damaged, intact);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("damaged.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    // The same damaged bytes go through the in-memory decoder and through the file decoder, which
    // reads in pieces, so both input paths are held to the same outcome.
    const std::function<QImage()> decoders[] = {[&] { return Decode(damaged); }, [&] { return DecodeJpegFile(path); }};
    for (const auto& decode : decoders) {
        if (!c.opens) {
            try {
                decode();
                ADD_FAILURE() << "opened";
            } catch (const PictureError& error) {
                // Every refused case must give this one message, whatever kind of cut caused it.
                EXPECT_STREQ(error.what(), "The JPEG file is truncated or corrupt (Premature end of JPEG file)");
            }
            continue;
        }
        const QImage image = decode();
        // Exact equality, not a tolerance: the decoded damaged file must match DecodeJpegPlainly's
        // result for the same bytes and the intact file's picture.
        EXPECT_EQ(image, DecodeJpegPlainly(damaged));
        EXPECT_EQ(image, Decode(intact));
        ExpectQuadrants(image);
    }
}

INSTANTIATE_TEST_SUITE_P(All, JpegDamage, testing::ValuesIn(Damage),
                         [](const testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

// Worked example: 40×25 is exactly 1000 pixels and passes, while 40×26 is 1040 and fails. 101×8 is
// only 808 pixels but breaks the 100-pixel side limit, so maxPixels is inclusive and each limit is
// checked on its own.
TEST(JpegDecoder, SmallerLimitsAreHonoured)
{
    const PictureLimits limits{.maxPixels = 1000, .maxSide = 100};
    EXPECT_EQ(FailureOf(EncodeJpeg(QuadrantPicture(40, 25)), limits), "(no failure)");
    EXPECT_NE(FailureOf(EncodeJpeg(QuadrantPicture(40, 26)), limits).find("The picture is too large"),
              std::string::npos);
    EXPECT_NE(FailureOf(EncodeJpeg(QuadrantPicture(101, 8)), limits).find("at most 100 pixels a side"),
              std::string::npos);
}

}  // namespace
