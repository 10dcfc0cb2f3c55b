// rovo-metafile: draws one Windows metafile into pixels for the program, in a process of its own
// so that a metafile which hangs, crashes or floods the memory of its parser harms nothing else.
// The exchange with the program is described in MetafileProtocol.h.
#include "view/decode/MetafileProtocol.h"
#include "view/decode/PictureError.h"
#include "view/decode/metafile/EmfToSvg.h"
#include "view/decode/metafile/MetafileSize.h"
#include "view/decode/metafile/SvgRaster.h"
#include "view/decode/metafile/WmfToSvg.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace protocol = metafile_protocol;

namespace {

QByteArray ReadStandardInput()
{
    QByteArray data;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
        data.append(chunk, static_cast<qsizetype>(got));
        if (data.size() > protocol::MaxInputBytes)
            throw PictureError("The metafile is too large");
    }
    return data;
}

bool WriteStandardOutput(const QImage& image)
{
    char header[protocol::HeaderBytes];
    const quint32 size[2] = {static_cast<quint32>(image.width()), static_cast<quint32>(image.height())};
    std::memcpy(header, protocol::Magic, sizeof protocol::Magic);
    std::memcpy(header + sizeof protocol::Magic, size, sizeof size);
    if (std::fwrite(header, 1, sizeof header, stdout) != sizeof header)
        return false;
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        if (std::fwrite(image.constScanLine(y), 1, rowBytes, stdout) != rowBytes)
            return false;
    return std::fflush(stdout) == 0;
}

// The test hook of MetafileProtocol.h.
void ActOnTestFault()
{
    const QByteArray fault = qgetenv(protocol::FaultVariable);
    if (fault == "hang") {
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (fault == "crash")
        std::abort();
    if (fault == "exhaust-memory") {
        // At most 4 GB, so a test on a machine where the limit failed cannot take it all.
        constexpr std::size_t Block = std::size_t{64} << 20;
        std::vector<void*> blocks;
        while (blocks.size() < 64) {
            void* block = std::malloc(Block);
            if (block == nullptr)
                break;
            std::memset(block, 1, Block);
            blocks.push_back(block);
        }
        const bool limited = blocks.size() < 64;
        for (void* block : blocks)
            std::free(block);
        if (limited)
            throw std::bad_alloc();
        std::exit(99);  // the memory limit did not hold
    }
}

QImage Render(QByteArray& data, bool wmf, const PictureLimits& limits)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                              static_cast<std::size_t>(data.size()));
    if (wmf) {
        WmfToSvg converter(data);
        std::optional<QSizeF> declared = WmfDeclaredSize(bytes);
        if (!declared) {
            const QSizeF drawing = converter.drawingSize();
            declared = DefaultDrawingSize(drawing.width(), drawing.height());
        }
        const QSize size = RenderSize(*declared, limits);
        return RasterizeSvg(converter.convert(size), size);
    }
    const std::optional<QSizeF> declared = EmfDeclaredSize(bytes);
    if (!declared)
        throw PictureError("The file is not a valid EMF picture");
    const QSize size = RenderSize(*declared, limits);
    return RasterizeSvg(EmfToSvg(data, size), size);
}

void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc != 4 || (std::strcmp(argv[1], "wmf") != 0 && std::strcmp(argv[1], "emf") != 0)) {
        std::fputs("usage: rovo-metafile wmf|emf <max pixels> <max side> < metafile > pixels\n", stderr);
        return protocol::ExitUsage;
    }
    const bool wmf = std::strcmp(argv[1], "wmf") == 0;
    PictureLimits limits;
    limits.maxPixels = std::atoll(argv[2]);
    limits.maxSide = std::atoll(argv[3]);

    // Text in a metafile needs Qt's font database, hence a GUI application, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtMessages);  // standard error carries our message only
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    try {
        QByteArray data = ReadStandardInput();
        ActOnTestFault();
        const QImage image = Render(data, wmf, limits);
        if (!WriteStandardOutput(image))
            return EXIT_FAILURE;
        return protocol::ExitOk;
    } catch (const PictureError& error) {
        std::fputs(error.what(), stderr);
        return protocol::ExitBadPicture;
    } catch (const std::bad_alloc&) {
        return protocol::ExitOutOfMemory;
    }
}
