/*
 * Starts the desktop's opener for a UTF-8 target and turns any failure into readable text. On
 * Windows, ShellExecuteW's return code goes through FormatMessageW. Elsewhere, `open` or
 * `xdg-open` is started detached through QProcess, and Qt's error string is rewritten so that it
 * names that program. ShellOpenOrRaise wraps either version and raises a non-empty message as
 * ShellOpenError.
 */
#include "platform/gui/ShellOpen.h"

#include "platform/core/Utf8Text.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QProcess>
#endif

namespace platform {

#ifdef Q_OS_WIN

namespace {

QString SystemMessage(DWORD code)
{
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function stores a pointer to a buffer it allocates,
    // so the address of buffer is passed in, cast to the pointer type the parameter declares.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // trimmed() drops the line break that system messages end with; a code with no system text
    // falls back to "System error N".
    QString text = length > 0 ? QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed()
                              : QStringLiteral("System error %1").arg(code);
    // The system allocated the buffer, so it is released with LocalFree, and only when something
    // was allocated.
    if (buffer != nullptr)
        LocalFree(buffer);
    return text;
}

}  // namespace

QString ShellOpen(const std::string& target)
{
    const std::wstring wide = QString::fromUtf8(target).toStdWString();
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW signals success with a value above 32; 32 or below is an error code, which is
    // turned into the system's message.
    if (result > 32)
        return {};
    return SystemMessage(static_cast<DWORD>(result));
}

#else

QString ShellOpen(const std::string& target)
{
    QProcess opener;
#ifdef Q_OS_MACOS
    opener.setProgram(QStringLiteral("open"));
#else
    opener.setProgram(QStringLiteral("xdg-open"));
#endif
    opener.setArguments({QString::fromUtf8(target)});
    // The detached opener reads from the null device instead of inheriting the program's standard
    // input.
    opener.setStandardInputFile(QProcess::nullDevice());
    // startDetached does not wait, so success means only that the program was started, not that it
    // opened the target.
    if (opener.startDetached())
        return {};
    // The system's reason, named after the program that could not be started ("execv: No such
    // file or directory" becomes "xdg-open: No such file or directory").
    QString reason = opener.errorString();
    const qsizetype colon = reason.indexOf(QStringLiteral(": "));
    if (colon >= 0)
        reason = reason.mid(colon + 2);
    return opener.program() + QStringLiteral(": ")
        + (reason.isEmpty() ? QStringLiteral("could not be started") : reason);
}

#endif

void ShellOpenOrRaise(const std::string& target)
{
    const QString failure = ShellOpen(target);
    if (!failure.isEmpty())
        throw ShellOpenError(platform::ToUtf8(failure));
}

}  // namespace platform
