/*
 * Reads a whole file into a string under a size limit, with one build per platform. On Windows it
 * opens the file through the wide-character API with read sharing only, checks the size first and
 * reads in chunks of 1 MiB. Elsewhere QFile reads 64 KiB chunks and checks the limit as it goes.
 * Both leave bytes empty on any failure.
 */
#include "platform/core/FileBytes.h"

#include "platform/core/Utf8Text.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <QFile>
#endif
#include <QString>

#ifdef Q_OS_WIN

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    // The UTF-8 path is converted to UTF-16 for CreateFileW, so that non-ASCII names open.
    const std::wstring name = platform::FromUtf8(path).toStdWString();
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = false;
    LARGE_INTEGER size{};
    // The size is checked before anything is allocated, so a file over maxBytes is refused without
    // being read.
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 0
        && static_cast<unsigned long long>(size.QuadPart) <= maxBytes) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t done = 0;
        ok = true;
        while (ok && done < bytes.size()) {
            const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1u << 20);
            DWORD got = 0;
            // A read that gives zero bytes before the expected size is reached counts as a
            // failure, so the loop cannot spin.
            ok = ReadFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &got, nullptr) && got > 0;
            done += got;
        }
    }
    // The handle is closed on every path once the file was opened.
    CloseHandle(file);
    if (!ok)
        bytes.clear();
    return ok;
}

#else

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    QFile file(platform::FromUtf8(path));
    // An empty path is refused before QFile is asked to open it.
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return false;
    // A sequential device reports no usable size, so only random-access files are checked up
    // front.
    if (!file.isSequential()) {
        if (static_cast<unsigned long long>(file.size()) > maxBytes)
            return false;
        bytes.reserve(static_cast<std::size_t>(file.size()));
    }
    // Read in chunks until the end, so a file that grew or a device without a size stops at
    // the limit instead of filling memory.
    constexpr std::size_t ChunkSize = 64 * 1024;
    std::vector<char> chunk(ChunkSize);
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(ChunkSize));
        // maxBytes - bytes.size() cannot underflow, because bytes never grows past maxBytes; e.g.
        // maxBytes 100000 with 65536 already read allows at most 34464 more.
        if (got < 0 || static_cast<std::size_t>(got) > maxBytes - bytes.size()) {
            bytes.clear();
            return false;
        }
        // A read answering 0 is the end of the file, with everything read.
        if (got == 0)
            return true;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

#endif
