#pragma once
// The one table of picture formats the photo can be opened from, chosen by file extension, and
// the entry points that load a picture into the photo bitmap.
#include "view/decode/PictureLimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <span>

using PictureDecoder = QImage (*)(const QByteArray& data, const PictureLimits& limits);
// A decoder that reads the file itself, in pieces; formats without one are read whole first.
using PictureFileDecoder = QImage (*)(const QString& path, const PictureLimits& limits);

struct PictureFormat
{
    const char* extension;    // lower case, without the dot
    const char* name;         // the format's registered name, e.g. "GIF"
    const char* description;  // for the Open dialog's filter, e.g. "GIF Image"
    PictureDecoder decode;
    PictureFileDecoder decodeFile;  // nullptr: the file is read whole and given to decode
};

// Every registered format, one entry per extension, in the table's order.
std::span<const PictureFormat> PictureFormats();

// The entry for an extension (letter case ignored, no dot), or nullptr.
const PictureFormat* FindPictureFormat(const QString& extension);

// Decodes a file's bytes by its extension into the photo bitmap (Format_RGB32). Throws
// PictureError "Unknown picture file extension (.<extension>)" or the decoder's message.
QImage DecodePicture(const QByteArray& data, const QString& extension, const PictureLimits& limits = PhotoLimits);

// Picks the decoder by the file name's extension, reads the file with one read and decodes it.
// Throws PictureError: an unknown extension (checked first), "Cannot open file ..." or the
// decoder's message.
QImage LoadPictureFile(const QString& path);
