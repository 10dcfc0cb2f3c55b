#pragma once
// Small picture files made in memory for the decoder tests: JPEG through libjpeg's encoder, BMP
// and ICO through Qt's writers, GIF, WMF and EMF written byte by byte.
#include <QByteArray>
#include <QImage>

#include <vector>

struct JpegOptions
{
    enum class Colors { Rgb, Gray, Cmyk } colors = Colors::Rgb;
    int quality = 95;
    bool progressive = false;      // libjpeg's standard progressive script
    bool spectralOnly = false;     // progressive: one DC scan, then one AC scan per component, full precision
    bool arithmetic = false;
    bool scanPerComponent = false; // sequential, but each component in a scan of its own
    int restartRows = 0;           // a restart marker every this many MCU rows (0: none)
    QByteArray app1;               // an APP1 segment payload, e.g. from ExifApp1()
};

// For Cmyk, each pixel's red, green and blue are stored as inverted (Adobe) C, M, Y with no black
// ink, so a correct decoder gives the same colours back.
QByteArray EncodeJpeg(const QImage& picture, const JpegOptions& options = {});

// An APP1 "Exif" payload whose IFD0 holds only the orientation tag.
QByteArray ExifApp1(int orientation, bool bigEndian = false);

// Rewrites the picture size in a JPEG's frame header (SOF0/SOF2).
QByteArray WithJpegSize(QByteArray jpeg, int width, int height);

// Copies the file's last scan (its SOS segment and entropy data) until the file has `scans` scans.
QByteArray WithRepeatedLastScan(const QByteArray& jpeg, int scans);

// The offset of the first byte after the first SOS segment's header (where entropy data starts).
qsizetype FirstScanData(const QByteArray& jpeg);

// The offsets of the file's markers of the given kind (0xDA: each scan's start, 0xD0: the first
// restart marker of each interval, ...), in file order.
std::vector<qsizetype> MarkerOffsets(const QByteArray& jpeg, unsigned char marker);

// The picture as libjpeg itself decodes it into Format_RGB32, every warning ignored, whatever
// the data: the reference for what libjpeg recovers from a damaged file.
QImage DecodeJpegPlainly(const QByteArray& jpeg);

QByteArray EncodeWithQt(const QImage& picture, const char* format);

// A GIF with a 256-colour global palette and one frame of the given palette indices, compressed
// with LZW.
QByteArray MakeGif(int width, int height, const std::vector<QRgb>& palette,
                   const std::vector<unsigned char>& indices);

// A metafile drawing one rectangle, filled with `color`, over the whole picture.
QByteArray MakeWmf(int width, int height, QRgb color, bool placeable = true);
QByteArray MakeEmf(int width, int height, QRgb color);

// width × height, the four quadrants red, green (top right), blue (bottom left) and white.
QImage QuadrantPicture(int width, int height);
