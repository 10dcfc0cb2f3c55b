/*
 * Builds the language store's fatal handler from two replaceable callbacks, fills each empty one
 * with the real message box or a queued application quit, and installs it.
 */
#include "app/LanguageFailure.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "lang/LanguageStore.h"
#include "platform/gui/MessageBoxes.h"

std::function<void()> MakeInvalidLanguageFileHandler(FatalMessage showFatal, QuitRequest requestQuit)
{
    if (!showFatal)
        showFatal = [](const QString& text, const QString& caption) { platform::ShowFatalMessage(text, caption); };
    if (!requestQuit) {
        // Without an application instance this default quit request does nothing.
        requestQuit = [] {
            // Queued: the quit happens once the running handler has returned to the event loop.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
        };
    }
    // The callbacks are moved into the handler, which first shows the message and then asks for
    // the quit.
    return [showFatal = std::move(showFatal), requestQuit = std::move(requestQuit)] {
        showFatal(QStringLiteral("Invalid language file"), QStringLiteral("Fatal error"));
        requestQuit();
    };
}

void InstallInvalidLanguageFileHandler()
{
    SetInvalidLanguageFileHandler(MakeInvalidLanguageFileHandler());
}
