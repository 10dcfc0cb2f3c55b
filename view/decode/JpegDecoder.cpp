#include "view/decode/JpegDecoder.h"

#include "view/decode/ExifOrientation.h"
#include "view/decode/JpegSession.h"
#include "view/decode/PhotoOrientation.h"
#include "view/decode/PictureError.h"
#include "view/decode/PictureFile.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The photo's pixels as libjpeg writes them: Format_RGB32 in memory.
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
constexpr J_COLOR_SPACE PhotoColorSpace = JCS_EXT_XRGB;
#else
constexpr J_COLOR_SPACE PhotoColorSpace = JCS_EXT_BGRX;
#endif

const std::string Corrupt = "The JPEG file is truncated or corrupt";

// Frees libjpeg's memory on every way out of DecodeJpeg, thrown errors included.
struct SessionDeleter
{
    void operator()(JpegSession* session) const
    {
        if (session->created)
            jpeg_destroy_decompress(&session->cinfo);
        delete session;
    }
};
using SessionPtr = std::unique_ptr<JpegSession, SessionDeleter>;

// libjpeg's own working memory (the coefficient buffer of progressive files): enough for a
// picture at the limit with four full-resolution components, two bytes per coefficient.
long WorkingMemoryLimit(const PictureLimits& limits)
{
    const std::int64_t bytes = limits.maxPixels * 8 + (std::int64_t{64} << 20);
    return static_cast<long>(std::min<std::int64_t>(bytes, LONG_MAX));
}

[[noreturn]] void ThrowFailure(const JpegSession& s, const PictureLimits& limits)
{
    // Whatever libjpeg stumbled on after the data ran out, the cause is the file's end.
    const std::string detail = s.dataEnded ? "Premature end of JPEG file" : s.message;
    if (s.failure == JpegFailure::TooManyScans)
        throw PictureError(Corrupt + " (more than " + std::to_string(s.maxScans) + " scans)");
    if (s.failure == JpegFailure::Error) {
        switch (s.messageCode) {
        case JERR_NO_SOI: throw PictureError("The file is not a valid JPEG picture");
        case JERR_EMPTY_IMAGE:
        case JERR_IMAGE_TOO_BIG:
            CheckPictureSize(s.cinfo.image_width, s.cinfo.image_height, limits);
            break;  // within our limits but beyond libjpeg's own: reported below
        case JERR_OUT_OF_MEMORY:
        case JERR_NO_BACKING_STORE: throw PictureError("Not enough memory to decode the JPEG picture");
        case JERR_CONVERSION_NOTIMPL: throw PictureError("The JPEG picture uses a colour format that is not supported");
        default: break;
        }
    }
    throw PictureError(Corrupt + " (" + detail + ")");
}

// Every coded block costs at least one bit in each Huffman scan that covers it, and every
// component needs at least one such scan: a file shorter than that for the smallest component is
// cut short, found here before the bitmap is allocated. Arithmetic coding has no such bound.
void CheckDataCanCoverPicture(const jpeg_decompress_struct& cinfo, std::size_t fileSize)
{
    if (cinfo.arith_code || cinfo.num_components <= 0)
        return;
    std::uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        fewestBlocks =
            std::min<std::uint64_t>(fewestBlocks, std::uint64_t{comp.width_in_blocks} * comp.height_in_blocks);
    }
    if (fileSize < fewestBlocks / 8)
        throw PictureError(Corrupt + " (the file is too short for its picture size)");
}

int FindOrientation(const jpeg_decompress_struct& cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m != nullptr; m = m->next) {
        if (m->marker != JPEG_APP0 + 1 || m->data == nullptr)
            continue;
        const int orientation = ReadExifOrientation({m->data, m->data_length});
        if (orientation != 1)
            return orientation;
    }
    return 1;
}

// Decodes from a session whose header has been read; inputSize is the whole input's length.
QImage DecodeAfterHeader(JpegSession* s, std::size_t inputSize, const PictureLimits& limits)
{
    jpeg_decompress_struct& cinfo = s->cinfo;
    CheckPictureSize(cinfo.image_width, cinfo.image_height, limits);
    CheckDataCanCoverPicture(cinfo, inputSize);
    const int orientation = FindOrientation(cinfo);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : PhotoColorSpace;

    QImage photo(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height), QImage::Format_RGB32);
    if (photo.isNull())
        throw PictureError("Not enough memory to load the picture");
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(photo.height()));
    uchar* bits = photo.bits();
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = bits + static_cast<qsizetype>(y) * photo.bytesPerLine();

    if (!JpegReadImage(s, rows.data()))
        ThrowFailure(*s, limits);
    return OrientPhoto(std::move(photo), orientation);
}

std::size_t ReadFromFile(void* context, unsigned char* buffer, std::size_t capacity)
{
    const qint64 got =
        static_cast<QFile*>(context)->read(reinterpret_cast<char*>(buffer), static_cast<qint64>(capacity));
    return got > 0 ? static_cast<std::size_t>(got) : 0;  // an error reads as the end
}

}  // namespace

QImage DecodeJpeg(std::span<const std::uint8_t> data, const PictureLimits& limits)
{
    if (data.size() > ULONG_MAX)
        throw PictureError("The JPEG file is too large");
    SessionPtr session(new JpegSession{});
    JpegSession* s = session.get();
    if (!JpegCreate(s, MaxJpegScans, WorkingMemoryLimit(limits)))
        ThrowFailure(*s, limits);
    if (!JpegReadHeader(s, data.data(), static_cast<unsigned long>(data.size())))
        ThrowFailure(*s, limits);
    return DecodeAfterHeader(s, data.size(), limits);
}

QImage DecodeJpegFile(const QString& path, const PictureLimits& limits)
{
    QFile file;
    const qint64 size = OpenPictureFile(path, file);
    auto source = std::make_unique<JpegStreamSource>();
    source->read = ReadFromFile;
    source->context = &file;
    SessionPtr session(new JpegSession{});
    JpegSession* s = session.get();
    if (!JpegCreate(s, MaxJpegScans, WorkingMemoryLimit(limits)))
        ThrowFailure(*s, limits);
    if (!JpegReadHeader(s, source.get()))
        ThrowFailure(*s, limits);
    return DecodeAfterHeader(s, static_cast<std::size_t>(size), limits);
}
