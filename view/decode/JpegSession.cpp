#include "view/decode/JpegSession.h"

#include <QtGlobal>

namespace {

JpegSession* SessionOf(j_common_ptr cinfo)
{
    return static_cast<JpegSession*>(cinfo->client_data);
}

[[noreturn]] void Abort(j_common_ptr cinfo, JpegFailure failure)
{
    JpegSession* session = SessionOf(cinfo);
    session->failure = failure;
    session->messageCode = cinfo->err->msg_code;
    (*cinfo->err->format_message)(cinfo, session->message);
    std::longjmp(session->jump, 1);
}

void OnError(j_common_ptr cinfo)
{
    Abort(cinfo, JpegFailure::Error);
}

// Warnings that mean lost or invented pixels end the decode; harmless ones are ignored. The end
// of the input is not one of them by itself: a file missing only its end marker, or anything
// after the last scan, still has every row. Rows that the missing data would have held show up
// as JWRN_HIT_MARKER, and scans that never came are checked when the rows are read.
bool LosesData(j_common_ptr cinfo)
{
    switch (cinfo->err->msg_code) {
#if JPEG_LIB_VERSION >= 70 || defined(D_ARITH_CODING_SUPPORTED)
    case JWRN_ARITH_BAD_CODE:
#endif
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL: return true;
    default: return false;
    }
}

void OnMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    if (cinfo->err->msg_code == JWRN_JPEG_EOF)
        SessionOf(cinfo)->dataEnded = true;
    else if (LosesData(cinfo))
        Abort(cinfo, JpegFailure::CorruptData);
}

// Whether every coefficient of every component has all its data, once the input is consumed.
// Only needed when the input ended early: a file whose scans stop before the last one is then
// shown from the decoder's guesses. Arithmetic-coded data gives no warning when it runs out,
// so such a file that was cut short can never be told complete.
bool AllScansComplete(const jpeg_decompress_struct& cinfo)
{
    if (cinfo.arith_code)
        return false;
    if (cinfo.progressive_mode) {
        if (cinfo.coef_bits == nullptr)
            return false;
        for (int c = 0; c < cinfo.num_components; ++c)
            for (int k = 0; k < DCTSIZE2; ++k)
                if (cinfo.coef_bits[c][k] != 0)
                    return false;
        return true;
    }
    // Sequential: each component is complete once a scan holding it has been read in full.
    for (int c = 0; c < cinfo.num_components; ++c)
        if (cinfo.comp_info[c].quant_table == nullptr)
            return false;
    return true;
}

void OnProgress(j_common_ptr cinfo)
{
    const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->input_scan_number > SessionOf(cinfo)->maxScans)
        Abort(cinfo, JpegFailure::TooManyScans);
}

void CreateBody(JpegSession* s, int maxScans, long maxMemory)
{
    s->cinfo.err = jpeg_std_error(&s->errorManager);
    s->errorManager.error_exit = OnError;
    s->errorManager.emit_message = OnMessage;
    s->cinfo.client_data = s;  // kept by jpeg_create_decompress
    s->maxScans = maxScans;
    jpeg_create_decompress(&s->cinfo);
    s->created = true;
    s->cinfo.mem->max_memory_to_use = maxMemory;
    s->progress.progress_monitor = OnProgress;
    s->cinfo.progress = &s->progress;
}

void ReadHeaderBody(JpegSession* s)
{
    jpeg_save_markers(&s->cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s->cinfo, TRUE);
}

JpegStreamSource* StreamOf(j_decompress_ptr cinfo)
{
    return reinterpret_cast<JpegStreamSource*>(cinfo->src);
}

void StreamInit(j_decompress_ptr) {}
void StreamTerm(j_decompress_ptr) {}

// As libjpeg's own sources do at the end of the data: a warning and a made-up end marker.
boolean StreamFill(j_decompress_ptr cinfo)
{
    JpegStreamSource* source = StreamOf(cinfo);
    std::size_t got = source->read(source->context, source->buffer, sizeof source->buffer);
    if (got == 0) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = got;
    return TRUE;
}

void StreamSkip(j_decompress_ptr cinfo, long count)
{
    JpegStreamSource* source = StreamOf(cinfo);
    while (count > static_cast<long>(source->pub.bytes_in_buffer)) {
        count -= static_cast<long>(source->pub.bytes_in_buffer);
        StreamFill(cinfo);
    }
    if (count > 0) {
        source->pub.next_input_byte += count;
        source->pub.bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

// Adobe CMYK is stored inverted (0 = full ink): red = C × K / 255 and so on.
void CmykToPhotoRows(JSAMPROW* rows, JDIMENSION count, JDIMENSION width)
{
    for (JDIMENSION r = 0; r < count; ++r) {
        JSAMPLE* p = rows[r];
        for (JDIMENSION x = 0; x < width; ++x, p += 4) {
            const unsigned k = p[3];
            const auto red = static_cast<JSAMPLE>((p[0] * k + 127) / 255);
            const auto green = static_cast<JSAMPLE>((p[1] * k + 127) / 255);
            const auto blue = static_cast<JSAMPLE>((p[2] * k + 127) / 255);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
            p[0] = 0xFF, p[1] = red, p[2] = green, p[3] = blue;
#else
            p[0] = blue, p[1] = green, p[2] = red, p[3] = 0xFF;
#endif
        }
    }
}

void ReadImageBody(JpegSession* s, JSAMPROW* rows)
{
    jpeg_decompress_struct& cinfo = s->cinfo;
    jpeg_start_decompress(&cinfo);
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows + first, cinfo.output_height - first);
        if (cmyk)
            CmykToPhotoRows(rows + first, got, cinfo.output_width);
    }
    // Every row is out; a file of several scans has been read to its end by now. Reading on to
    // the end marker below may still run out of data, which costs no row.
    if (s->dataEnded && !AllScansComplete(cinfo)) {
        cinfo.err->msg_code = JWRN_JPEG_EOF;
        Abort(reinterpret_cast<j_common_ptr>(&cinfo), JpegFailure::CorruptData);
    }
    jpeg_finish_decompress(&cinfo);
}

}  // namespace

bool JpegCreate(JpegSession* session, int maxScans, long maxMemory)
{
    if (setjmp(session->jump))
        return false;
    CreateBody(session, maxScans, maxMemory);
    return true;
}

bool JpegReadHeader(JpegSession* session, const unsigned char* data, unsigned long size)
{
    if (setjmp(session->jump))
        return false;
    jpeg_mem_src(&session->cinfo, data, size);
    ReadHeaderBody(session);
    return true;
}

bool JpegReadHeader(JpegSession* session, JpegStreamSource* source)
{
    if (setjmp(session->jump))
        return false;
    source->pub.init_source = StreamInit;
    source->pub.fill_input_buffer = StreamFill;
    source->pub.skip_input_data = StreamSkip;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = StreamTerm;
    source->pub.next_input_byte = nullptr;
    source->pub.bytes_in_buffer = 0;
    session->cinfo.src = &source->pub;
    ReadHeaderBody(session);
    return true;
}

bool JpegReadImage(JpegSession* session, JSAMPROW* rows)
{
    if (setjmp(session->jump))
        return false;
    ReadImageBody(session, rows);
    return true;
}
