#include "view/decode/QtPictureDecoder.h"

#include "view/decode/BmpCheck.h"
#include "view/decode/GifCheck.h"
#include "view/decode/PhotoBitmap.h"
#include "view/decode/PictureError.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>
#include <optional>
#include <span>

namespace {

struct FormatInfo
{
    const char* qtFormat;
    const char* name;  // as the messages name it
};

FormatInfo InfoOf(QtPictureFormat format)
{
    switch (format) {
    case QtPictureFormat::Bmp: return {"bmp", "BMP"};
    case QtPictureFormat::Ico: return {"ico", "icon"};
    case QtPictureFormat::Gif: return {"gif", "GIF"};
    }
    return {"", ""};
}

// Qt refuses images above its allocation limit (128 MB by default, about 33 megapixels). Our
// own cap is checked first, so for this read the limit is raised to what the cap allows.
class AllocationLimitScope
{
public:
    explicit AllocationLimitScope(const PictureLimits& limits)
        : m_saved(QImageReader::allocationLimit())
    {
        const std::int64_t megabytes = limits.maxPixels * 4 / (1 << 20) + 1;
        if (megabytes > m_saved)
            QImageReader::setAllocationLimit(static_cast<int>(megabytes));
    }
    ~AllocationLimitScope() { QImageReader::setAllocationLimit(m_saved); }
    AllocationLimitScope(const AllocationLimitScope&) = delete;
    AllocationLimitScope& operator=(const AllocationLimitScope&) = delete;

private:
    int m_saved;
};

// An icon file holds several sizes of one picture: the reader is moved to the largest.
void PickLargestIcon(QImageReader& reader)
{
    int best = 0;
    qint64 bestArea = -1;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        const qint64 area = qint64{size.width()} * size.height();
        if (area > bestArea)
            best = i, bestArea = area;
    }
    reader.jumpToImage(best);
}

std::span<const std::uint8_t> BytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// Our own reading of the size in the header, where Qt's would stop at its own smaller limits or
// report another size than the one it allocates.
std::optional<PixelSize> HeaderSize(const QByteArray& data, QtPictureFormat format)
{
    switch (format) {
    case QtPictureFormat::Bmp: return BmpDeclaredSize(BytesOf(data));
    case QtPictureFormat::Gif: return GifPictureSize(BytesOf(data));
    case QtPictureFormat::Ico: return std::nullopt;  // entries are at most 256 × 256
    }
    return std::nullopt;
}

bool HasAllData(const QByteArray& data, QtPictureFormat format)
{
    const std::span<const std::uint8_t> bytes = BytesOf(data);
    switch (format) {
    case QtPictureFormat::Bmp: return BmpHasAllPixelData(bytes);
    case QtPictureFormat::Gif: return GifFirstFrameComplete(bytes);
    case QtPictureFormat::Ico: return true;  // Qt's icon reader fails on short data itself
    }
    return true;
}

}  // namespace

QImage DecodeWithQtReader(const QByteArray& data, QtPictureFormat format, const PictureLimits& limits)
{
    const FormatInfo info = InfoOf(format);
    const QString notValid = QStringLiteral("The file is not a valid %1 picture").arg(QLatin1String(info.name));
    const QString corrupt = QStringLiteral("The %1 file is truncated or corrupt").arg(QLatin1String(info.name));

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, info.qtFormat);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        throw PictureError(notValid);
    if (const std::optional<PixelSize> size = HeaderSize(data, format))
        CheckPictureSize(size->width, size->height, limits);
    if (format == QtPictureFormat::Ico)
        PickLargestIcon(reader);

    const QSize declared = reader.size();
    if (!declared.isValid())
        throw PictureError(notValid);
    CheckPictureSize(declared.width(), declared.height(), limits);
    if (!HasAllData(data, format))
        throw PictureError(corrupt);

    QImage picture;
    {
        const AllocationLimitScope allowOurCap(limits);
        if (!reader.read(&picture) || picture.isNull())
            throw PictureError(corrupt);
    }
    CheckPictureSize(picture.width(), picture.height(), limits);
    return ToPhotoBitmap(std::move(picture));
}
