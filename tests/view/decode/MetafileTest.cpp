// Metafiles drawn by the helper process: sizes and colours of hand-made WMF and EMF files, the
// size rules, and a helper that hangs, crashes or floods its memory (through its test hook):
// the program gets a clear message in a few seconds and goes on.
#include "view/decode/MetafileDecoder.h"
#include "view/decode/MetafileProtocol.h"
#include "view/decode/PictureError.h"
#include "view/decode/PictureFormats.h"
#include "view/decode/metafile/MetafileSize.h"

#include "PictureFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// A span over the QByteArray's bytes without copying, so data must outlive its use.
std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// size is the expected rendered size and color the single colour the maker fills the drawing with.
struct DrawnCase
{
    const char* name;
    QByteArray (*make)();
    MetafileKind kind;
    QSize size;
    QRgb color;
};

void PrintTo(const DrawnCase& param, std::ostream* out)
{
    *out << param.name;
}

// clang-format off
const DrawnCase Drawn[] = {
    {"PlaceableWmf", [] { return MakeWmf(200, 100, qRgb(255, 0, 0)); }, MetafileKind::Wmf, {200, 100}, qRgb(255, 0, 0)},
    {"WmfWithoutSize", [] { return MakeWmf(200, 100, qRgb(0, 0, 255), false); }, MetafileKind::Wmf, {1024, 512}, qRgb(0, 0, 255)},
    {"Emf", [] { return MakeEmf(200, 100, qRgb(0, 128, 0)); }, MetafileKind::Emf, {200, 100}, qRgb(0, 128, 0)},
    {"EmfAboveTheRenderCap", [] { return MakeEmf(8192, 4096, qRgb(10, 20, 30)); }, MetafileKind::Emf, {4096, 2048}, qRgb(10, 20, 30)},
};
// clang-format on

class MetafileDrawing : public testing::TestWithParam<DrawnCase>
{
};

// WmfWithoutSize gives 1024×512, the size DefaultDrawingSize(200, 100) would give.
// EmfAboveTheRenderCap is declared 8192×4096 and is capped to 4096×2048, keeping its ratio.
TEST_P(MetafileDrawing, FillsItsDeclaredSize)
{
    const DrawnCase& c = GetParam();
    const QImage image = DecodeMetafile(c.make(), c.kind);
    ASSERT_EQ(image.size(), c.size);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The centre and two points three pixels in from opposite corners: the fill must reach the
    // edges, not only the middle.
    for (const QPoint p : {QPoint(c.size.width() / 2, c.size.height() / 2), QPoint(3, 3),
                           QPoint(c.size.width() - 4, c.size.height() - 4)})
        EXPECT_EQ(image.pixel(p), c.color) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(All, MetafileDrawing, testing::ValuesIn(Drawn),
                         [](const testing::TestParamInfo<DrawnCase>& param) { return std::string(param.param.name); });

TEST(MetafileSize, ReadsTheDeclaredSizeOfEachHeader)
{
    EXPECT_EQ(WmfDeclaredSize(Bytes(MakeWmf(300, 150, 0))), QSizeF(300, 150));
    EXPECT_EQ(WmfDeclaredSize(Bytes(MakeWmf(300, 150, 0, false))), std::nullopt);
    // With bytes 14 and 15 zeroed, the WMF size cannot be read; a header cut at 21 bytes gives no
    // size either.
    QByteArray noUnits = MakeWmf(300, 150, 0);
    noUnits[14] = noUnits[15] = 0;
    EXPECT_EQ(WmfDeclaredSize(Bytes(noUnits)), std::nullopt);
    EXPECT_EQ(WmfDeclaredSize(Bytes(MakeWmf(300, 150, 0).left(21))), std::nullopt);

    const std::optional<QSizeF> emf = EmfDeclaredSize(Bytes(MakeEmf(960, 480, 0)));
    ASSERT_TRUE(emf.has_value());
    EXPECT_NEAR(emf->width(), 960, 0.1);
    EXPECT_NEAR(emf->height(), 480, 0.1);
    // With the 16 bytes at offset 24 cleared, the size comes from the bounds and is exact. The
    // first EMF's size is only compared within 0.1.
    QByteArray noFrame = MakeEmf(640, 320, 0);
    noFrame.replace(24, 16, QByteArray(16, '\0'));
    EXPECT_EQ(EmfDeclaredSize(Bytes(noFrame)), QSizeF(640, 320));  // from the bounds
    // A WMF is not read as an EMF, and an EMF cut at 87 bytes gives no size.
    EXPECT_EQ(EmfDeclaredSize(Bytes(MakeWmf(10, 10, 0))), std::nullopt);
    EXPECT_EQ(EmfDeclaredSize(Bytes(MakeEmf(10, 10, 0).left(87))), std::nullopt);
}

// Worked examples: 8192×100 exceeds the 4096 cap, so both sides halve to 4096×50. For 0.3×5000 the
// long side becomes 4096 and the short side is raised to 1. Each size in the loop must throw
// rather than be capped.
TEST(MetafileSize, RenderSizeIsCheckedThenCapped)
{
    EXPECT_EQ(RenderSize({200, 100}, PhotoLimits), QSize(200, 100));
    EXPECT_EQ(RenderSize({8192, 100}, PhotoLimits), QSize(4096, 50));
    EXPECT_EQ(RenderSize({0.3, 5000}, PhotoLimits), QSize(1, 4096));
    EXPECT_EQ(DefaultDrawingSize(300, 100), QSizeF(1024, 1024.0 / 3));
    EXPECT_EQ(DefaultDrawingSize(0, 0), QSizeF(1024, 1024));
    for (const QSizeF bad : {QSizeF(0, 10), QSizeF(-5, 10), QSizeF(70000, 10), QSizeF(20000, 20000), QSizeF(1e300, 1)})
        EXPECT_THROW(RenderSize(bad, PhotoLimits), PictureError) << bad.width() << " x " << bad.height();
}

// Sets the helper's test hook for one test.
class HelperFault : public testing::Test
{
protected:
    // Clears the hook even when a test fails partway, so a later test never starts the helper with
    // a fault.
    void TearDown() override { qunsetenv(metafile_protocol::FaultVariable); }

    // Sets the fault, renders a small WMF through RenderMetafile, and returns the error text, or
    // "(no failure)". The elapsed time is written on both paths.
    static std::string failureWith(const char* fault, const MetafileRenderOptions& options, qint64* elapsedMs)
    {
        qputenv(metafile_protocol::FaultVariable, fault);
        QElapsedTimer timer;
        timer.start();
        try {
            RenderMetafile(MakeWmf(50, 50, 0), MetafileKind::Wmf, PhotoLimits, options);
        } catch (const PictureError& error) {
            *elapsedMs = timer.elapsed();
            return error.what();
        }
        *elapsedMs = timer.elapsed();
        return "(no failure)";
    }

    // Uses the helper at its default path, beside the application, with the given timeout in
    // milliseconds.
    static MetafileRenderOptions renderOptions(int timeoutMs)
    {
        MetafileRenderOptions options;
        options.helperPath = DefaultMetafileHelperPath();
        options.timeoutMs = timeoutMs;
        return options;
    }
};

TEST_F(HelperFault, AHangingHelperIsKilledAtTheTimeLimit)
{
    // Through the program's own path and time limit, as a user would meet it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hangs.wmf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MakeWmf(50, 50, 0));
    file.close();
    // Set directly rather than through failureWith; TearDown still clears it.
    qputenv(metafile_protocol::FaultVariable, "hang");
    QElapsedTimer timer;
    timer.start();
    // The inner catch checks the text and rethrows, so EXPECT_THROW also sees the PictureError. A
    // normal return fails the outer check.
    EXPECT_THROW(
        try { LoadPictureFile(path); } catch (const PictureError& error) {
            EXPECT_STREQ(error.what(), "The metafile could not be rendered: it took longer than 5 seconds.");
            throw;
        },
        PictureError);
    // The 5-second limit plus up to three seconds to kill the helper and report.
    EXPECT_LT(timer.elapsed(), 8000);
}

TEST_F(HelperFault, ACrashingHelperIsReported)
{
    qint64 elapsed = 0;
    EXPECT_EQ(failureWith("crash", renderOptions(5000), &elapsed),
              "The metafile could not be rendered: the renderer crashed.");
}

TEST_F(HelperFault, AHelperOutOfMemoryIsStoppedAndReported)
{
    qint64 elapsed = 0;
    const std::string failure = failureWith("exhaust-memory", renderOptions(10000), &elapsed);
    EXPECT_EQ(failure.rfind("The metafile could not be rendered: ", 0), 0u) << failure;
    // An "exit code 99" in the message is taken as the sign that the memory limit did not hold.
    EXPECT_EQ(failure.find("exit code 99"), std::string::npos) << "the memory limit did not hold";
}

TEST_F(HelperFault, AMissingHelperIsReported)
{
    MetafileRenderOptions options = renderOptions(5000);
    // A helper path that cannot exist. failureWith then sets the variable to an empty string, so
    // the failure must come from starting the process, with the path quoted.
    options.helperPath = QStringLiteral("/nonexistent/rovo-metafile");
    qint64 elapsed = 0;
    const std::string failure = failureWith("", options, &elapsed);
    EXPECT_EQ(failure.rfind("The metafile could not be rendered: the helper program \"/nonexistent/rovo-metafile\" "
                            "could not be started",
                            0),
              0u)
        << failure;
}

}  // namespace
