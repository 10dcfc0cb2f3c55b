/*
 * Maps file extensions to decoders through one constant table. PictureFormats exposes the table,
 * FindPictureFormat looks up an extension, DecodePicture decodes bytes already in memory, and
 * LoadPictureFile either streams a file to its decoder or reads it whole first. An unknown
 * extension throws a PictureError that names the extension.
 */
#include "view/decode/PictureFormats.h"

#include "view/decode/JpegDecoder.h"
#include "view/decode/MetafileDecoder.h"
#include "view/decode/PictureError.h"
#include "view/decode/PictureFile.h"
#include "view/decode/QtPictureDecoder.h"

#include <QFileInfo>

#include <array>
#include <cstdint>

namespace {

// Wraps the QByteArray as a byte span without copying.
QImage Jpeg(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeJpeg({reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())},
                      limits);
}
QImage Bmp(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeWithQtReader(data, QtPictureFormat::Bmp, limits);
}
QImage Ico(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeWithQtReader(data, QtPictureFormat::Ico, limits);
}
QImage Gif(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeWithQtReader(data, QtPictureFormat::Gif, limits);
}
QImage Wmf(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeMetafile(data, MetafileKind::Wmf, limits);
}
QImage Emf(const QByteArray& data, const PictureLimits& limits)
{
    return DecodeMetafile(data, MetafileKind::Emf, limits);
}

// jpg and jpeg share a decoder. Only JPEG has a file decoder; a null decodeFile means the file is
// read whole before decoding.
constexpr std::array Formats{
    PictureFormat{"jpg", "JPEG", "JPEG Image File", Jpeg, DecodeJpegFile},
    PictureFormat{"jpeg", "JPEG", "JPEG Image File", Jpeg, DecodeJpegFile},
    PictureFormat{"bmp", "BMP", "Bitmaps", Bmp, nullptr},
    PictureFormat{"ico", "ICO", "Icons", Ico, nullptr},
    PictureFormat{"emf", "EMF", "Enhanced Metafiles", Emf, nullptr},
    PictureFormat{"wmf", "WMF", "Metafiles", Wmf, nullptr},
    PictureFormat{"gif", "GIF", "GIF Image", Gif, nullptr},
};

}  // namespace

std::span<const PictureFormat> PictureFormats()
{
    return Formats;
}

const PictureFormat* FindPictureFormat(const QString& extension)
{
    for (const PictureFormat& format : Formats)
        if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

QImage DecodePicture(const QByteArray& data, const QString& extension, const PictureLimits& limits)
{
    const PictureFormat* format = FindPictureFormat(extension);
    if (format == nullptr)
        throw PictureError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    return format->decode(data, limits);
}

QImage LoadPictureFile(const QString& path)
{
    // suffix() is the text after the last dot, so "photo.JPG" gives "JPG", which matches jpg.
    const QString extension = QFileInfo(path).suffix();
    const PictureFormat* format = FindPictureFormat(extension);
    if (format == nullptr)
        throw PictureError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    // Streaming decoders open the file themselves, so the file is never held whole in memory.
    if (format->decodeFile != nullptr)
        return format->decodeFile(path, PhotoLimits);
    return format->decode(ReadPictureFile(path), PhotoLimits);
}
