#pragma once
// What the program does when a language file turns out invalid: the one fatal case. A modal
// "Invalid language file" message, then the application is asked to quit; the handler that was
// running goes on to its end, and the program ends once control is back in the event loop.
#include <QString>

#include <functional>

using FatalMessage = std::function<void(const QString& text, const QString& caption)>;
using QuitRequest = std::function<void()>;

// The handler the language store calls, built from how to show the message and how to ask for
// the quit (the real ones by default).
std::function<void()> MakeInvalidLanguageFileHandler(FatalMessage showFatal = {}, QuitRequest requestQuit = {});

// Installs the real handler into the language store.
void InstallInvalidLanguageFileHandler();
