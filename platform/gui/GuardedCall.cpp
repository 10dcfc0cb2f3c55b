/*
 * Supplies the translatable fallback failure text, and connects actions so that each trigger runs
 * its handler through RunGuarded.
 */
#include "platform/gui/GuardedCall.h"

#include <QAction>
#include <QCoreApplication>

namespace platform {

QString UnknownFailureText()
{
    return QCoreApplication::translate("platform", "An unexpected error occurred.");
}

void ConnectGuarded(QAction* action, QObject* context, ErrorDisplay& display, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context,
                     [&display, run = std::move(handler)] { RunGuarded(display, run); });
}

}  // namespace platform
