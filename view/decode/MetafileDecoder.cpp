/*
 * Renders WMF and EMF pictures in a separate helper process instead of in this one. RenderMetafile
 * passes the kind and the pixel limits as arguments, caps the helper's memory, writes the metafile
 * to its standard input and waits for it to finish against a single deadline. The helper's exit
 * code decides the result: success hands standard output to ReadPixels, and every other outcome
 * becomes a PictureError. DecodeMetafile only supplies the default helper path and options.
 */
#include "view/decode/MetafileDecoder.h"

#include "platform/core/InstallLayout.h"
#include "view/decode/MetafileProtocol.h"
#include "view/decode/PictureError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// AddressSanitizer reserves terabytes of address space, so under it the helper's memory is
// limited through the sanitizer's own RSS limit instead of RLIMIT_AS.
#if defined(__SANITIZE_ADDRESS__)
#define ROVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROVO_ADDRESS_SANITIZER 1
#endif
#endif

namespace protocol = metafile_protocol;

namespace {

// Every failure that lies with the helper rather than with the picture shares this prefix,
// followed by the reason.
[[noreturn]] void ThrowNotRendered(const QString& reason)
{
    throw PictureError(QStringLiteral("The metafile could not be rendered: %1").arg(reason));
}

// The helper's own words (standard error), cut to one short line.
QString HelperDetail(QProcess& process)
{
    // simplified() folds newlines and runs of whitespace into single spaces, so multi-line error
    // output becomes one line; beyond 300 characters it is cut and marked with "...".
    QString text = QString::fromUtf8(process.readAllStandardError()).simplified();
    if (text.size() > 300)
        text = text.left(300) + QStringLiteral("...");
    return text;
}

// Under AddressSanitizer the limit is appended to any ASAN_OPTIONS already set, in MiB (the
// default 1 << 30 bytes gives 1024). allocator_may_return_null lets an allocation fail instead of
// aborting. On Unix, RLIMIT_AS is set in the child after fork and before exec, so this program
// keeps its own limits.
void LimitHelperMemory(QProcess& process, qint64 bytes)
{
#if defined(ROVO_ADDRESS_SANITIZER)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    options += QStringLiteral(":hard_rss_limit_mb=%1:allocator_may_return_null=1").arg(bytes >> 20);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
    process.setProcessEnvironment(environment);
#elif defined(Q_OS_UNIX)
    const auto limit = static_cast<rlim_t>(bytes);
    process.setChildProcessModifier([limit] {
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_AS, &rl);  // async-signal-safe: runs between fork and exec
    });
#else
    // Windows: a job object with a memory limit can be added here.
    Q_UNUSED(process);
    Q_UNUSED(bytes);
#endif
}

// Output shorter than the header, or with the wrong magic, means no picture was produced.
QImage ReadPixels(const QByteArray& out, const PictureLimits& limits)
{
    if (out.size() < protocol::HeaderBytes
        || std::memcmp(out.constData(), protocol::Magic, sizeof protocol::Magic) != 0)
        ThrowNotRendered(QStringLiteral("the helper returned no picture."));
    quint32 size[2];
    std::memcpy(size, out.constData() + sizeof protocol::Magic, sizeof size);
    // Width and height are read in the machine's byte order and checked against the limits before
    // they are cast to int.
    CheckPictureSize(size[0], size[1], limits);
    const auto width = static_cast<int>(size[0]), height = static_cast<int>(size[1]);
    const qsizetype rowBytes = qsizetype{width} * 4;
    // The payload must be exactly width × 4 × height bytes; for 100 × 50 that is 20000, or 20012
    // bytes including the header. Anything else counts as incomplete.
    if (out.size() - protocol::HeaderBytes != rowBytes * height)
        ThrowNotRendered(QStringLiteral("the helper returned an incomplete picture."));

    QImage photo(width, height, QImage::Format_RGB32);
    if (photo.isNull())
        throw PictureError("Not enough memory to load the picture");
    const char* pixels = out.constData() + protocol::HeaderBytes;
    // Rows are copied one at a time through scanLine, so the copy follows the QImage's own row
    // layout.
    for (int y = 0; y < height; ++y)
        std::memcpy(photo.scanLine(y), pixels + rowBytes * y, static_cast<std::size_t>(rowBytes));
    return photo;
}

}  // namespace

// The name gets .exe on Windows. Without an application object there is no application directory,
// so the build-time fallback folder is used.
QString DefaultMetafileHelperPath()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("rovo-metafile.exe");
#else
    const QString name = QStringLiteral("rovo-metafile");
#endif
    if (QCoreApplication::instance() == nullptr)
        return QStringLiteral(ROVO_METAFILE_FALLBACK_DIR) + QLatin1Char('/') + name;
    return platform::FindHelperProgram(QCoreApplication::applicationDirPath(), name);
}

QImage RenderMetafile(const QByteArray& data, MetafileKind kind, const PictureLimits& limits,
                      const MetafileRenderOptions& options)
{
    // Oversized input is refused before any process is started.
    if (data.size() > protocol::MaxInputBytes)
        throw PictureError("The metafile is too large");
    QProcess process;
    process.setProgram(options.helperPath);
    // The helper receives the same pixel and side limits as this program.
    process.setArguments({kind == MetafileKind::Wmf ? QStringLiteral("wmf") : QStringLiteral("emf"),
                          QString::number(limits.maxPixels), QString::number(limits.maxSide)});
    LimitHelperMemory(process, options.memoryLimitBytes);

    // One deadline covers both starting and finishing, so the total wait never exceeds timeoutMs.
    const QDeadlineTimer deadline(options.timeoutMs);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime())))
        ThrowNotRendered(QStringLiteral("the helper program \"%1\" could not be started (%2).")
                             .arg(options.helperPath, process.errorString()));
    process.write(data);
    // Closing the write channel tells the helper that its input has ended.
    process.closeWriteChannel();
    if (!process.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
        // The killed process is waited for before throwing. The message converts milliseconds to
        // seconds, so 5000 reads as 5.
        process.kill();
        process.waitForFinished(-1);
        ThrowNotRendered(QStringLiteral("it took longer than %1 seconds.").arg(options.timeoutMs / 1000.0));
    }
    // A crash is checked first because the exit code means nothing after one.
    if (process.exitStatus() == QProcess::CrashExit)
        ThrowNotRendered(QStringLiteral("the renderer crashed."));
    switch (process.exitCode()) {
    case protocol::ExitOk: return ReadPixels(process.readAllStandardOutput(), limits);
    case protocol::ExitBadPicture: {
        // For a bad picture, the helper's standard error is the message for the user; when it is
        // empty, a generic message is used instead.
        const QString message = HelperDetail(process);
        throw PictureError(message.isEmpty() ? QStringLiteral("The file is not a valid metafile") : message);
    }
    case protocol::ExitOutOfMemory: ThrowNotRendered(QStringLiteral("it needs more memory than allowed."));
    // ExitUsage and any unknown code end up here, with the helper's detail attached.
    default:
        ThrowNotRendered(QStringLiteral("the renderer failed (exit code %1). %2")
                             .arg(process.exitCode())
                             .arg(HelperDetail(process)));
    }
}

QImage DecodeMetafile(const QByteArray& data, MetafileKind kind, const PictureLimits& limits)
{
    // The default options mean a 5-second timeout and a 1 GiB memory cap.
    MetafileRenderOptions options;
    options.helperPath = DefaultMetafileHelperPath();
    return RenderMetafile(data, kind, limits, options);
}
