/*
 * Checks and opens picture files, and reads them whole. Both paths report problems as "Cannot open
 * file" with the full native path and a reason.
 */
#include "view/decode/PictureFile.h"

#include "view/decode/PictureError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void ThrowCannotOpen(const QString& path, const QString& reason)
{
    const QString fullName = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    throw PictureError(QStringLiteral("Cannot open file \"%1\". %2").arg(fullName, reason));
}

}  // namespace

qint64 OpenPictureFile(const QString& path, QFile& file)
{
    if (path.isEmpty())
        ThrowCannotOpen(path, QStringLiteral("No file name was given."));
    const QFileInfo info(path);
    // Folders are refused before opening.
    if (info.isDir())
        ThrowCannotOpen(path, QStringLiteral("It is a folder, not a file."));

    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        ThrowCannotOpen(path, file.errorString());
    // Sequential devices such as pipes have no reliable size, so they are refused.
    if (file.isSequential())
        ThrowCannotOpen(path, QStringLiteral("It is not a regular file."));

    const qint64 size = file.size();
    if (size <= 0)
        ThrowCannotOpen(path, QStringLiteral("The file is empty."));
    if (size > MaxPictureFileBytes)
        ThrowCannotOpen(path, QStringLiteral("The file is too large (%1 bytes).").arg(size));
    return size;
}

QByteArray ReadPictureFile(const QString& path)
{
    QFile file;
    const qint64 size = OpenPictureFile(path, file);
    QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    // read may return fewer bytes than asked for, so the loop continues until the expected size is
    // reached.
    while (done < size) {
        const qint64 got = file.read(data.data() + done, size - done);
        if (got < 0)
            ThrowCannotOpen(path, file.errorString());
        if (got == 0)
            break;  // the file shrank while we read it
        done += got;
    }
    // A file that shrank stops the loop early; a file that grew is noticed because its end was
    // never reached.
    if (done != size)
        ThrowCannotOpen(path, QStringLiteral("The file changed while it was being read."));
    return data;
}
