#pragma once
// The shell's "open": hands a web address or a "file:" link, as exactly the text given, to the
// desktop's opener in a normal window, and does not wait for the program it starts. On Windows
// that is ShellExecuteW with the verb "open"; on macOS `open`, elsewhere `xdg-open`, with the text as its one
// argument (Qt's URL handling would re-encode the text, and the program's addresses are sent
// unescaped on purpose).
#include <QString>

#include <stdexcept>
#include <string>

namespace platform {

// Empty when the opener was started; otherwise the system's message for the failure.
// target is UTF-8.
QString ShellOpen(const std::string& target);

// The failure of an opener that could not be started, with the system's message.
class ShellOpenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// As ShellOpen, but a failure is raised as ShellOpenError (for the default error display).
void ShellOpenOrRaise(const std::string& target);

}  // namespace platform
