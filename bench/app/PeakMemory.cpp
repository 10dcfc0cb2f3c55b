// Peak memory of opening a large photo in the running program.
//   bench_peak_memory --make FILE   writes a 6000 x 4000 photo-like JPEG (quality 90)
//   bench_peak_memory FILE          opens it in the main window and reports how far the peak
//                                   resident memory rose above the shown, empty program
//   bench_peak_memory --warm FILE   the same after the program has once decoded a small JPEG of
//                                   its own, so the decoder's code is already paged in
// The target: the rise stays within one 32-bit copy of the photo (width x height x 4 bytes).
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Startup.h"
#include "platform/gui/ErrorDisplay.h"
#include "view/decode/PictureFormats.h"
#include "view/widget/TImgView32.h"

#include "PictureFixtures.h"

namespace {

long StatusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// From here on VmHWM counts from the current resident size.
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear);
}

int MakePhoto(const char* path)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 6000, 4000);
    sky.setColorAt(0, QColor(240, 210, 190));
    sky.setColorAt(1, QColor(90, 60, 50));
    painter.fillRect(image.rect(), sky);
    painter.end();
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] ^= random->bounded(16u) * 0x010101u;
    }
    JpegOptions options;
    options.quality = 90;
    const QByteArray jpeg = EncodeJpeg(image, options);
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size() ? 0 : 1;
}

struct QuietDisplay : platform::ErrorDisplay
{
    void showError(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--make")
        return MakePhoto(argv[2]);
    const bool warm = argc == 3 && std::string(argv[1]) == "--warm";
    if (argc != 2 && !warm) {
        std::fprintf(stderr, "usage: bench_peak_memory [--make | --warm] FILE\n");
        return 2;
    }
    const char* photoPath = argv[argc - 1];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietDisplay errors;
    AppWindows windows = CreateAppWindows(errors);
    windows.MainForm->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (warm)
        (void)LoadPictureFile(QString::fromStdString(windows.MainForm->AppFolder) + QStringLiteral("pic/hline.jpg"));

    const long emptyPeak = StatusKiB("VmHWM");
    const long empty = StatusKiB("VmRSS");
    if (!ResetPeak()) {
        std::fprintf(stderr, "cannot reset the peak (needs Linux 4.0 or later)\n");
        return 1;
    }
    windows.MainForm->acFileOpenAccept(QString::fromLocal8Bit(photoPath));
    windows.MainForm->Image->repaint();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const long peak = StatusKiB("VmHWM");

    const QImage& photo = windows.MainForm->Image->bitmap();
    const double copyMiB = static_cast<double>(photo.sizeInBytes()) / (1024.0 * 1024.0);
    const double riseMiB = static_cast<double>(peak - empty) / 1024.0;
    std::printf("photo %dx%d, one 32-bit copy %.1f MiB\n", photo.width(), photo.height(), copyMiB);
    std::printf("empty program: resident %.1f MiB, peak %.1f MiB\n", static_cast<double>(empty) / 1024.0,
                static_cast<double>(emptyPeak) / 1024.0);
    std::printf("peak with the photo open %.1f MiB: %.1f MiB above the empty program's peak (%.3f copies), "
                "%.1f MiB above its resident size (%.3f copies)\n",
                static_cast<double>(peak) / 1024.0, static_cast<double>(std::max(peak, emptyPeak) - emptyPeak) / 1024.0,
                static_cast<double>(std::max(peak, emptyPeak) - emptyPeak) / 1024.0 / copyMiB, riseMiB,
                riseMiB / copyMiB);
    return riseMiB <= copyMiB ? 0 : 3;
}
