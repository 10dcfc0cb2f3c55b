#pragma once
// The C side of the JPEG decoder. libjpeg is C without unwind tables, so no C++ exception may
// cross it: its errors longjmp back into the small phase functions below, which then return
// false, and the C++ caller throws. The phase functions own no C++ objects, so the jump skips
// no destructor.
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE

extern "C" {
#include <jpeglib.h>  // first: jerror.h depends on its configuration

#include <jerror.h>
}

enum class JpegFailure { None, Error, CorruptData, TooManyScans };

struct JpegSession
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errorManager;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    int maxScans;
    bool created;
    bool dataEnded;  // the input ran out before the end marker
    JpegFailure failure;
    int messageCode;
    char message[JMSG_LENGTH_MAX];
};

// A source that hands libjpeg the file piece by piece, so the file is never held whole in
// memory. `read` fills the buffer and returns the bytes it gave (0 at the end or on an error);
// it must not throw.
struct JpegStreamSource
{
    jpeg_source_mgr pub;
    std::size_t (*read)(void* context, unsigned char* buffer, std::size_t capacity);
    void* context;
    JOCTET buffer[64 * 1024];
};

// Each returns false after a libjpeg failure, with the session's failure fields filled.
bool JpegCreate(JpegSession* session, int maxScans, long maxMemory);
bool JpegReadHeader(JpegSession* session, const unsigned char* data, unsigned long size);
bool JpegReadHeader(JpegSession* session, JpegStreamSource* source);
// Reads every row into rows (one pointer per output row, 4 bytes per pixel). The session's
// out_color_space must be the 32-bit layout of the photo or JCS_CMYK, which is converted in place.
bool JpegReadImage(JpegSession* session, JSAMPROW* rows);
