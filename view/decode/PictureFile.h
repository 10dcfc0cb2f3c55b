#pragma once
// Reads a picture file whole into memory with one read, so every decoder works from a buffer.
#include <QByteArray>
#include <QString>

// Files above this are refused before reading: no picture within the size cap needs more.
inline constexpr qint64 MaxPictureFileBytes = qint64{1} << 30;

class QFile;

// Throws PictureError "Cannot open file "<full name>". <reason>" when the file is missing,
// unreadable, a folder, empty or too large.
QByteArray ReadPictureFile(const QString& path);

// Opens the file for a decoder that reads it in pieces, with the same checks and messages as
// ReadPictureFile; returns its size in bytes.
qint64 OpenPictureFile(const QString& path, QFile& file);
