// Opening a 6000 × 4000 photo, three ways, in the same run:
//   BareLibjpeg   libjpeg-turbo alone: the in-memory file into a fresh BGRX buffer (the floor);
//   OpenToBitmap  the program's path from the file: read, EXIF, decode, the photo bitmap;
//   QtReader      Qt's own JPEG reader from the file.
// Target: OpenToBitmap within 1.08 × BareLibjpeg, and faster than QtReader. Compare medians of
//   bench_decode --benchmark_repetitions=5
#include "view/decode/PictureFormats.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "PictureFixtures.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

constexpr int Width = 6000, Height = 4000;

// Smooth gradients with some larger shapes and sensor-like noise, so the file has a photo's
// size and entropy (a flat picture would decode unrealistically fast).
std::vector<unsigned char> PhotoLikePixels()
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(Width) * Height * 3);
    std::uint32_t noise = 2463534242u;
    std::size_t at = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            const double shade = 0.5 + 0.5 * std::sin(x * 0.004) * std::cos(y * 0.003);
            const int grain = static_cast<int>(noise % 25) - 12;
            const int base[3] = {static_cast<int>(255 * shade), 40 + x * 160 / Width, 60 + y * 150 / Height};
            for (int c = 0; c < 3; ++c)
                rgb[at++] = static_cast<unsigned char>(std::clamp(base[c] + grain, 0, 255));
        }
    return rgb;
}

QByteArray EncodeBaseline(std::vector<unsigned char>& rgb)
{
    const QImage picture(rgb.data(), Width, Height, Width * 3, QImage::Format_RGB888);
    JpegOptions options;
    options.quality = 90;
    return EncodeJpeg(picture, options);
}

struct Photo
{
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
};

const Photo& ThePhoto()
{
    static const std::unique_ptr<Photo> photo = [] {
        auto p = std::make_unique<Photo>();
        std::vector<unsigned char> pixels = PhotoLikePixels();
        p->bytes = EncodeBaseline(pixels);
        p->path = p->folder.filePath(QStringLiteral("photo.jpg"));
        QFile file(p->path);
        if (!file.open(QIODevice::WriteOnly) || file.write(p->bytes) != p->bytes.size())
            std::abort();
        std::printf("photo: %d x %d, %lld bytes\n", Width, Height, static_cast<long long>(p->bytes.size()));
        return p;
    }();
    return *photo;
}

void BareLibjpeg(benchmark::State& state)
{
    const QByteArray& bytes = ThePhoto().bytes;
    for (auto _ : state) {
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr errors{};
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        const std::size_t stride = std::size_t{cinfo.output_width} * 4;
        // A fresh buffer each time, as a decoder returning a new picture has.
        std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * cinfo.output_height]);
        std::vector<JSAMPROW> rows(cinfo.output_height);
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] = pixels.get() + y * stride;
        while (cinfo.output_scanline < cinfo.output_height)
            jpeg_read_scanlines(&cinfo, rows.data() + cinfo.output_scanline,
                                cinfo.output_height - cinfo.output_scanline);
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.get());
        benchmark::ClobberMemory();
    }
}

void OpenToBitmap(benchmark::State& state)
{
    const QString& path = ThePhoto().path;
    for (auto _ : state) {
        const QImage photo = LoadPictureFile(path);
        benchmark::DoNotOptimize(photo.constBits());
    }
}

void QtReader(benchmark::State& state)
{
    const QString& path = ThePhoto().path;
    for (auto _ : state) {
        QImageReader reader(path, "jpeg");
        const QImage photo = reader.read();
        if (photo.isNull())
            state.SkipWithError("Qt could not read the photo");
        benchmark::DoNotOptimize(photo.constBits());
    }
}

BENCHMARK(BareLibjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenToBitmap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtReader)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ThePhoto();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
