/*
 * Builds small picture files in memory for the decoder tests and edits them in place. EncodeJpeg
 * drives libjpeg's compressor, with JpegOptions choosing the colour space, the scan script, the
 * restart interval and an optional APP1 segment. The JPEG editors and probes find segments through
 * MarkerPositions, which steps over each SOS segment's entropy data, and they throw
 * std::runtime_error when the expected marker is missing. GIF, WMF and EMF files are put together
 * byte by byte with the little-endian AppendU16/AppendU32 helpers, and the GIF's pixel codes come
 * from LzwEncode. DecodeJpegPlainly and EncodeWithQt wrap libjpeg's decoder and Qt's writer, and
 * QuadrantPicture gives the shared reference picture.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

extern "C" {
#include <jpeglib.h>
}

namespace {

// Only the low 16 bits are written, low byte first unless bigEndian is set; for example 0x0112
// little-endian becomes 0x12, 0x01.
void AppendU16(QByteArray& out, unsigned value, bool bigEndian = false)
{
    const char lo = static_cast<char>(value & 0xFF), hi = static_cast<char>((value >> 8) & 0xFF);
    out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
}

// The value is split into two 16-bit halves written in byte order, so big-endian 8 gives 00 00 00
// 08 and little-endian gives 08 00 00 00.
void AppendU32(QByteArray& out, quint32 value, bool bigEndian = false)
{
    AppendU16(out, bigEndian ? value >> 16 : value & 0xFFFF, bigEndian);
    AppendU16(out, bigEndian ? value & 0xFFFF : value >> 16, bigEndian);
}

// The positions of every marker after SOI, in order (walking segments and entropy data).
std::vector<qsizetype> MarkerPositions(const QByteArray& j)
{
    std::vector<qsizetype> found;
    // The walk starts at 2 to step over the two SOI bytes, so it expects SOI at offset 0.
    qsizetype at = 2;
    while (at + 2 <= j.size()) {
        // A length that points anywhere other than an 0xFF byte means the walk has lost the
        // segment structure, so it throws instead of guessing.
        if (static_cast<unsigned char>(j[at]) != 0xFF)
            throw std::runtime_error("not at a marker");
        const auto marker = static_cast<unsigned char>(j[at + 1]);
        found.push_back(at);
        // The end-of-image marker (0xD9), or a marker with no room left for a length field, is
        // still recorded but ends the walk.
        if (marker == 0xD9 || at + 4 > j.size())
            break;
        // The big-endian length counts its own two bytes but not the marker, hence 2 + length; a
        // length of 0x0011 at offset 2 moves the walk to 21.
        const qsizetype length = static_cast<unsigned char>(j[at + 2]) << 8 | static_cast<unsigned char>(j[at + 3]);
        at += 2 + length;
        // 0xFF 0x00 is a stuffed data byte and 0xFF D0..D7 are restart markers inside the data, so
        // neither ends the scan; if no real marker follows, the walk runs off the end and the
        // outer loop stops.
        if (marker == 0xDA) {  // entropy data runs to the next marker that is not a stuffed byte or RST
            while (at + 1 < j.size()) {
                const auto next = static_cast<unsigned char>(j[at + 1]);
                if (static_cast<unsigned char>(j[at]) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7))
                    break;
                ++at;
            }
        }
    }
    return found;
}

// GIF's variable-width LZW with an 8-bit alphabet, codes packed least significant bit first. The
// code width grows when the next free code no longer fits it (one code later than the decoder
// sees it, as the decoder adds each entry one code late); a full table is cleared.
QByteArray LzwEncode(const std::vector<unsigned char>& indices)
{
    // Codes 256 and 257 follow the 256 literal codes of the 8-bit alphabet, and the 12-bit cap
    // limits the table to 4096 codes.
    constexpr unsigned kClear = 256, kEnd = 257, kMaxBits = 12;
    QByteArray out;
    // bits holds the pending output and count the number of pending bits; put ORs each code above
    // them and flushes whole bytes. The first clear (256, 9 bits) emits 0x00 and leaves one
    // pending bit set to 1.
    quint32 bits = 0;
    unsigned count = 0, width = 9, next = kClear + 2;
    // Keys put the prefix code (at most 12 bits) above the next 8-bit index, so each (prefix,
    // byte) pair has exactly one key.
    std::unordered_map<quint32, unsigned> table;
    const auto put = [&](unsigned code) {
        bits |= code << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8)
            out.append(static_cast<char>(bits & 0xFF));
    };
    // The leading clear code makes the decoder start from a fresh table and 9-bit codes.
    put(kClear);
    // An empty index list gives only a clear code and an end code.
    if (indices.empty()) {
        put(kEnd);
    } else {
        // Greedy matching: the prefix grows while prefix + byte is already in the table; otherwise
        // the prefix is emitted, the longer string gets code next, and matching restarts from the
        // byte.
        unsigned prefix = indices[0];
        for (std::size_t i = 1; i < indices.size(); ++i) {
            const quint32 key = prefix << 8 | indices[i];
            if (const auto found = table.find(key); found != table.end()) {
                prefix = found->second;
                continue;
            }
            put(prefix);
            table.emplace(key, next++);
            // With width 9, adding code 511 leaves next at 512, which still fits; adding 512 makes
            // next 513, and only then does the width become 10.
            if (next > 1u << width && width < kMaxBits)
                ++width;
            // When next reaches 4096 the table is full: a clear is written at 12 bits and the
            // state goes back to 9 bits and next 258. The current byte still becomes the new
            // prefix, so no index is lost.
            if (next == 1u << kMaxBits) {
                put(kClear);
                table.clear(), width = 9, next = kClear + 2;
            }
            prefix = indices[i];
        }
        put(prefix);
        if (next == 1u << width && width < kMaxBits)
            ++width;  // the decoder adds one more entry on reading the last code
        put(kEnd);
    }
    // The last partial byte is flushed with its unused high bits left at zero.
    if (count > 0)
        out.append(static_cast<char>(bits & 0xFF));
    return out;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& source, const JpegOptions& options)
{
    // Every input is converted to RGB32 first, so each row can be read as one QRgb per pixel
    // whatever the source format.
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest gives libjpeg its own growing buffer; its final address and size are only
    // known after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    using Colors = JpegOptions::Colors;
    // Grey takes one byte per pixel; CMYK and RGB take four. The RGB path uses JCS_EXT_BGRX, so a
    // QRgb copied as raw bytes on a little-endian machine lands as B, G, R and a filler byte.
    cinfo.input_components = options.colors == Colors::Gray ? 1 : 4;
    cinfo.in_color_space = options.colors == Colors::Gray   ? JCS_GRAYSCALE
                           : options.colors == Colors::Cmyk ? JCS_CMYK
                                                            : JCS_EXT_BGRX;
    // jpeg_set_defaults reads in_color_space, so it has to come after the colour space is set;
    // jpeg_set_quality then replaces the default quantisation tables.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    cinfo.arith_code = options.arithmetic ? TRUE : FALSE;
    std::vector<jpeg_scan_info> script;
    // The zero-initialised DC scan covers all components with Ss = Se = 0, and every AC scan
    // covers coefficients 1..63 of one component; Ah and Al stay 0, so no scan refines by bit
    // position.
    if (options.spectralOnly) {
        jpeg_scan_info dc{};
        dc.comps_in_scan = cinfo.num_components;
        for (int c = 0; c < cinfo.num_components; ++c)
            dc.component_index[c] = c;
        script.push_back(dc);
        for (int c = 0; c < cinfo.num_components; ++c) {
            jpeg_scan_info ac{};
            ac.comps_in_scan = 1, ac.component_index[0] = c, ac.Ss = 1, ac.Se = 63;
            script.push_back(ac);
        }
        // scan_info points into script, which has to live until compression ends; it does, because
        // it is a local of this function.
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    } else if (options.scanPerComponent) {
        for (int c = 0; c < cinfo.num_components; ++c) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = 1, scan.component_index[0] = c, scan.Ss = 0, scan.Se = 63;
            script.push_back(scan);
        }
        cinfo.scan_info = script.data();
        cinfo.num_scans = static_cast<int>(script.size());
    } else if (options.progressive) {
        jpeg_simple_progression(&cinfo);
    }
    // A value of 0 writes no restart markers.
    cinfo.restart_in_rows = options.restartRows;
    jpeg_start_compress(&cinfo, TRUE);
    // Marker writes are only accepted between jpeg_start_compress and the first scanline, which is
    // why the APP1 goes here.
    if (!options.app1.isEmpty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(options.app1.constData()),
                          static_cast<unsigned>(options.app1.size()));
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(cinfo.next_scanline)));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            // The row offset steps by 1 byte per pixel for grey and by 4 otherwise, matching
            // input_components.
            unsigned char* out = &row[static_cast<std::size_t>(x) * (options.colors == Colors::Gray ? 1 : 4)];
            if (options.colors == Colors::Gray) {
                out[0] = static_cast<unsigned char>(qGray(p));
            } else if (options.colors == Colors::Cmyk) {
                out[0] = static_cast<unsigned char>(qRed(p)), out[1] = static_cast<unsigned char>(qGreen(p));
                out[2] = static_cast<unsigned char>(qBlue(p)), out[3] = 255;
            } else {
                std::memcpy(out, &p, 4);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied out before the compressor is destroyed and the libjpeg-allocated buffer
    // is freed.
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// The payload holds "Exif" and two zero bytes, a TIFF header (byte-order mark, 42, IFD0 offset 8
// counted from the mark), and one 12-byte entry: tag 0x0112, type SHORT, count 1, then the value
// padded by a zero short. Next comes a zero next-IFD offset, 32 bytes in all.
QByteArray ExifApp1(int orientation, bool bigEndian)
{
    QByteArray out("Exif", 4);
    out.append('\0').append('\0');
    out.append(bigEndian ? "MM" : "II");
    AppendU16(out, 42, bigEndian);
    AppendU32(out, 8, bigEndian);  // IFD0 right after the header
    AppendU16(out, 1, bigEndian);  // one entry
    AppendU16(out, 0x0112, bigEndian);
    AppendU16(out, 3, bigEndian);  // SHORT
    AppendU32(out, 1, bigEndian);
    AppendU16(out, static_cast<unsigned>(orientation), bigEndian);
    AppendU16(out, 0, bigEndian);
    AppendU32(out, 0, bigEndian);  // no next IFD
    return out;
}

// jpeg is taken by value, so only the copy is patched. Within SOF0/1/2 the bytes after marker,
// length and precision are height then width, big-endian, at at+5..at+8; a width of 300 becomes
// 0x01, 0x2C.
QByteArray WithJpegSize(QByteArray jpeg, int width, int height)
{
    for (const qsizetype at : MarkerPositions(jpeg)) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            jpeg[at + 5] = static_cast<char>(height >> 8), jpeg[at + 6] = static_cast<char>(height & 0xFF);
            jpeg[at + 7] = static_cast<char>(width >> 8), jpeg[at + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

QByteArray WithRepeatedLastScan(const QByteArray& jpeg, int scans)
{
    const std::vector<qsizetype> markers = MarkerPositions(jpeg);
    std::vector<qsizetype> sos;
    for (const qsizetype at : markers)
        if (static_cast<unsigned char>(jpeg[at + 1]) == 0xDA)
            sos.push_back(at);
    // The file needs at least one scan. The copied block runs from the last SOS marker up to the
    // end marker, so it includes both the scan header and its entropy data.
    const qsizetype last = sos.back(), end = markers.back();  // the end marker follows the last scan
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray out = jpeg.left(end);
    // A file that already has `scans` or more scans gains nothing; one scan with scans = 3 gets
    // two copies.
    for (auto n = static_cast<int>(sos.size()); n < scans; ++n)
        out.append(scan);
    out.append(jpeg.mid(end));
    return out;
}

// The result is the SOS offset plus the marker's 2 bytes plus the header length, so it points at
// the first entropy byte.
qsizetype FirstScanData(const QByteArray& jpeg)
{
    for (const qsizetype at : MarkerPositions(jpeg))
        if (static_cast<unsigned char>(jpeg[at + 1]) == 0xDA)
            return at + 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
    throw std::runtime_error("no scan");
}

std::vector<qsizetype> MarkerOffsets(const QByteArray& jpeg, unsigned char marker)
{
    std::vector<qsizetype> found;
    for (const qsizetype at : MarkerPositions(jpeg)) {
        if (static_cast<unsigned char>(jpeg[at + 1]) == marker)
            found.push_back(at);
        // MarkerPositions never reports D0..D7, because it steps over entropy data. So for a
        // restart kind, each scan's data is searched directly, and the search ends at the first
        // 0xFF that is neither stuffed nor a restart marker.
        if (marker < 0xD0 || marker > 0xD7 || static_cast<unsigned char>(jpeg[at + 1]) != 0xDA)
            continue;
        // Restart markers lie inside the scan's entropy data, where any other 0xFF is stuffed.
        for (qsizetype i = at + 2; i + 1 < jpeg.size(); ++i) {
            const auto next = static_cast<unsigned char>(jpeg[i + 1]);
            if (static_cast<unsigned char>(jpeg[i]) != 0xFF || next == 0)
                continue;
            if (next < 0xD0 || next > 0xD7)
                break;
            if (next == marker)
                found.push_back(i);
        }
    }
    return found;
}

QImage DecodeJpegPlainly(const QByteArray& jpeg)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    // Warnings are silenced through a no-op emit_message, while hard errors still go to libjpeg's
    // standard handler.
    errors.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    // The output space is set between reading the header and starting decompression, giving 4
    // bytes per pixel, so each row is decoded straight into the RGB32 scanline.
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    QImage image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

QByteArray EncodeWithQt(const QImage& picture, const char* format)
{
    QByteArray out;
    // The writer encodes through a QBuffer into out; if it fails, Qt's error text is thrown.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        throw std::runtime_error(writer.errorString().toStdString());
    return out;
}

QByteArray MakeGif(int width, int height, const std::vector<QRgb>& palette, const std::vector<unsigned char>& indices)
{
    QByteArray gif("GIF89a");
    AppendU16(gif, static_cast<unsigned>(width));
    AppendU16(gif, static_cast<unsigned>(height));
    // The two zero bytes after the flags are the background index and the aspect byte.
    gif.append(static_cast<char>(0xF7)).append('\0').append('\0');  // 256-colour global palette
    for (std::size_t i = 0; i < 256; ++i) {
        // Palette entries the caller does not supply are written as black, so the table always
        // holds 256 entries.
        const QRgb c = i < palette.size() ? palette[i] : 0;
        gif.append(static_cast<char>(qRed(c))).append(static_cast<char>(qGreen(c))).append(static_cast<char>(qBlue(c)));
    }
    // ',' starts the image descriptor: position 0,0, the full size, then a zero flag byte.
    gif.append(',');
    AppendU16(gif, 0), AppendU16(gif, 0);
    AppendU16(gif, static_cast<unsigned>(width)), AppendU16(gif, static_cast<unsigned>(height));
    gif.append('\0').append('\x08');  // no local palette; LZW minimum code size 8
    const QByteArray codes = LzwEncode(indices);
    // Code bytes go out in sub-blocks of at most 255 bytes, each after its length; 600 code bytes
    // give blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, codes.size() - at);
        gif.append(static_cast<char>(n)).append(codes.mid(at, n));
    }
    // A zero-length block ends the image data, and ';' ends the file.
    gif.append('\0').append(';');
    return gif;
}

QByteArray MakeWmf(int width, int height, QRgb color, bool placeable)
{
    // The colour is packed with red in the low byte, then split into low and high words in the
    // brush record.
    const auto colorRef = static_cast<quint32>(qRed(color) | qGreen(color) << 8 | qBlue(color) << 16);
    // Each row is a function code followed by its 16-bit parameters; height comes before width, as
    // the records store them.
    const std::vector<std::vector<unsigned>> records = {
        {0x020B, 0, 0},                                             // SetWindowOrg
        {0x020C, unsigned(height), unsigned(width)},                // SetWindowExt
        {0x02FA, 5, 0, 0, 0, 0},                                    // CreatePenIndirect: no pen
        {0x012D, 0},                                                // SelectObject
        {0x02FC, 0, colorRef & 0xFFFF, colorRef >> 16, 0},          // CreateBrushIndirect: solid
        {0x012D, 1},                                                // SelectObject
        {0x041B, unsigned(height), unsigned(width), 0, 0},          // Rectangle
        {0x0000}};                                                  // end of file
    // Each record adds its words plus two for the 32-bit size field, and the header adds 9 words.
    // Here that is 27 + 16 + 9 = 52 words, and the largest record, CreatePenIndirect, is 8 words.
    quint32 words = 9, largest = 0;
    for (const auto& r : records)
        words += static_cast<quint32>(r.size()) + 2, largest = std::max(largest, static_cast<quint32>(r.size()) + 2);
    QByteArray wmf;
    // The placeable header gives the bounding box 0,0,width,height and 96 units per inch. Its
    // final word is the XOR of the ten 16-bit words (20 bytes) written before it.
    if (placeable) {
        AppendU32(wmf, 0x9AC6CDD7);
        AppendU16(wmf, 0);
        AppendU16(wmf, 0), AppendU16(wmf, 0), AppendU16(wmf, unsigned(width)), AppendU16(wmf, unsigned(height));
        AppendU16(wmf, 96);  // units per inch: one unit is one screen pixel
        AppendU32(wmf, 0);
        unsigned sum = 0;
        for (int i = 0; i < 20; i += 2)
            sum ^= static_cast<unsigned>(static_cast<unsigned char>(wmf[i]) | static_cast<unsigned char>(wmf[i + 1]) << 8);
        AppendU16(wmf, sum);
    }
    // The standard header: type 1, a 9-word header, version 0x0300, total words, 2 objects (pen
    // and brush), largest record, and 0 parameters.
    AppendU16(wmf, 1), AppendU16(wmf, 9), AppendU16(wmf, 0x0300);
    AppendU32(wmf, words);
    AppendU16(wmf, 2);
    AppendU32(wmf, largest);
    AppendU16(wmf, 0);
    for (const auto& r : records) {
        AppendU32(wmf, static_cast<quint32>(r.size()) + 2);
        for (const unsigned v : r)
            AppendU16(wmf, v);
    }
    return wmf;
}

QByteArray MakeEmf(int width, int height, QRgb color)
{
    const auto colorRef = static_cast<quint32>(qRed(color) | qGreen(color) << 8 | qBlue(color) << 16);
    QByteArray emf;
    // Every EMF field is written as a 32-bit little-endian value, and each record begins with its
    // type and its size in bytes.
    const auto u32 = [&](qint64 v) { AppendU32(emf, static_cast<quint32>(v)); };
    u32(1), u32(88);                                                   // EMR_HEADER
    u32(0), u32(0), u32(width - 1), u32(height - 1);                   // bounds, pixels, inclusive
    // The frame is in 0.01 mm at 96 pixels per inch, so a 96-pixel width gives 2540.
    u32(0), u32(0), u32(width * 2540 / 96), u32(height * 2540 / 96);  // frame, 0.01 mm
    // The byte count starts as 0 and is patched at the end; the 6 records are the header, brush,
    // two selects, rectangle and EOF.
    u32(0x464D4520), u32(0x10000), u32(0), u32(6);                     // signature, version, bytes, records
    AppendU16(emf, 2), AppendU16(emf, 0);
    u32(0), u32(0), u32(0);
    u32(1920), u32(1080), u32(508), u32(286);                          // reference device
    u32(39), u32(24), u32(1), u32(0), u32(colorRef), u32(0);           // CreateBrushIndirect
    u32(37), u32(12), u32(1);                                          // SelectObject brush
    u32(37), u32(12), u32(0x80000008);                                 // SelectObject NULL_PEN
    u32(43), u32(24), u32(0), u32(0), u32(width), u32(height);         // Rectangle
    u32(14), u32(20), u32(0), u32(16), u32(20);                        // EOF
    // Offset 48 is the header's byte-count field (after type, size, bounds, frame, signature and
    // version); here it comes to 180.
    const auto total = static_cast<quint32>(emf.size());
    std::memcpy(emf.data() + 48, &total, 4);
    return emf;
}

QImage QuadrantPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The split is at width / 2 and height / 2, so for a width of 13, columns 0..5 are
            // left and 6..12 are right.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            picture.setPixel(x, y, !right && !bottom ? qRgb(255, 0, 0)
                                   : right && !bottom ? qRgb(0, 255, 0)
                                   : !right ? qRgb(0, 0, 255)
                                            : qRgb(255, 255, 255));
        }
    return picture;
}
