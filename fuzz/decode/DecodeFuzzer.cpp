// libFuzzer target over the in-process decoders: the first byte picks the decoder, the rest is
// the file. The metafile helper is left out (it runs in its own process with its own limits).
#include "view/decode/ExifOrientation.h"
#include "view/decode/JpegDecoder.h"
#include "view/decode/PictureError.h"
#include "view/decode/QtPictureDecoder.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

// Small limits keep each run fast and within libFuzzer's memory limit.
constexpr PictureLimits FuzzLimits{.maxPixels = 4'000'000, .maxSide = 8192};

// Qt's readers warn on standard error about every odd file; the fuzzer only needs crashes.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(DropQtMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
    try {
        switch (data[0] % 5) {
        case 0: DecodeJpeg(file, FuzzLimits); break;
        case 1: (void)ReadExifOrientation(file); break;
        case 2: DecodeWithQtReader(bytes, QtPictureFormat::Bmp, FuzzLimits); break;
        case 3: DecodeWithQtReader(bytes, QtPictureFormat::Ico, FuzzLimits); break;
        default: DecodeWithQtReader(bytes, QtPictureFormat::Gif, FuzzLimits); break;
        }
    } catch (const PictureError&) {
        // the expected way for a bad file to end
    }
    return 0;
}
