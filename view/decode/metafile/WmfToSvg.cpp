/*
 * Wraps one libwmf API handle. The constructor opens the metafile from memory and scans it for its
 * bounding box, drawingSize asks libwmf for a 96 dpi display size, and convert plays the metafile
 * into an SVG stream at a pixel size. The handle is freed by the destructor, or by the constructor
 * itself when the scan fails.
 */
#include "view/decode/metafile/WmfToSvg.h"

#include "view/decode/PictureError.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace {

[[noreturn]] void ThrowInvalid()
{
    throw PictureError("The file is not a valid WMF picture");
}

wmfD_Rect BoxOf(const float (&box)[4])
{
    wmfD_Rect rect;
    rect.TL.x = box[0], rect.TL.y = box[1], rect.BR.x = box[2], rect.BR.y = box[3];
    return rect;
}

}  // namespace

WmfToSvg::WmfToSvg(QByteArray& data)
{
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&m_api, flags, &options) != wmf_E_None)
        throw PictureError("The WMF reader could not be started");  // libwmf has freed it
    wmfD_Rect box;
    if (wmf_mem_open(m_api, reinterpret_cast<unsigned char*>(data.data()), static_cast<long>(data.size())) != wmf_E_None
        || wmf_scan(m_api, 0, &box) != wmf_E_None) {
        wmf_api_destroy(m_api);  // the destructor does not run for a constructor that throws
        m_api = nullptr;
        ThrowInvalid();
    }
    // Keeps the scanned box so that convert can give the same box both to the SVG device and to
    // wmf_play.
    m_bbox[0] = box.TL.x, m_bbox[1] = box.TL.y, m_bbox[2] = box.BR.x, m_bbox[3] = box.BR.y;
}

WmfToSvg::~WmfToSvg()
{
    if (m_api != nullptr)
        wmf_api_destroy(m_api);
}

QSizeF WmfToSvg::drawingSize()
{
    unsigned width = 0, height = 0;
    // A failed query gives an empty size, which DefaultDrawingSize turns into its square default.
    if (wmf_display_size(m_api, &width, &height, 96, 96) != wmf_E_None)
        return {};
    return QSizeF(width, height);
}

QByteArray WmfToSvg::convert(QSize size)
{
    wmf_svg_t* device = WMF_SVG_GetData(m_api);
    device->out = wmf_stream_create(m_api, nullptr);
    if (device->out == nullptr)
        throw std::bad_alloc();
    static char description[] = "metafile";
    device->Description = description;
    device->bbox = BoxOf(m_bbox);
    device->width = static_cast<unsigned>(size.width());
    device->height = static_cast<unsigned>(size.height());
    wmfD_Rect box = BoxOf(m_bbox);
    const wmf_error_t played = wmf_play(m_api, 0, &box);

    char* text = nullptr;
    unsigned long length = 0;
    // The stream is closed and its text collected before the play result is checked, so its memory
    // is released on failure too.
    wmf_stream_destroy(m_api, device->out, &text, &length);
    device->out = nullptr;
    QByteArray svg(text, static_cast<qsizetype>(text != nullptr ? length : 0));
    if (text != nullptr)
        wmf_free(m_api, text);
    if (played != wmf_E_None)
        ThrowInvalid();
    return svg;
}
