#pragma once
// Runs an event handler so that a failure escaping it is shown, not lost: any std::exception
// (and anything else thrown) goes to the application's default error display, and the event
// loop goes on. Qt itself must never see an exception pass through it.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

#include "platform/gui/ErrorDisplay.h"

class QAction;
class QObject;

namespace platform {

// The text shown for a failure that carries no message of its own.
QString UnknownFailureText();

template <typename Handler>
bool RunGuarded(ErrorDisplay& display, Handler&& handler) noexcept
{
    QString failure;
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());  // the program's texts are UTF-8
    } catch (...) {
        failure = UnknownFailureText();
    }
    try {
        display.showError(failure);
    } catch (...) {
        // Nothing sensible is left to do when even the error display fails.
    }
    return false;
}

// Connects the action's triggered signal to the handler, run guarded. The connection ends with
// the context object.
void ConnectGuarded(QAction* action, QObject* context, ErrorDisplay& display, std::function<void()> handler);

}  // namespace platform
