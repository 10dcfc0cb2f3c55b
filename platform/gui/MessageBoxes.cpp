/*
 * Builds the fatal box and the application error box as owned QMessageBox objects, so tests can
 * inspect them, and the Show functions run each one modally with exec. MessageBoxErrorDisplay
 * sends its errors to the application box over its stored parent.
 */
#include "platform/gui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/gui/ErrorDisplay.h"

namespace platform {

std::unique_ptr<QMessageBox> MakeFatalMessageBox(const QString& text, const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // The fatal box has no parent, so it relies on application modality and staying on top to
    // remain in front of every window.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

void ShowFatalMessage(const QString& text, const QString& caption)
{
    // The temporary box is destroyed as soon as exec returns.
    MakeFatalMessageBox(text, caption)->exec();
}

std::unique_ptr<QMessageBox> MakeApplicationErrorBox(const QString& text, QWidget* parent)
{
    // A parent that is not shown would hide the box behind nothing; fall back to the active window.
    if (parent == nullptr || !parent->isVisible())
        parent = QApplication::activeWindow();
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                                             QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ShowApplicationError(const QString& text, QWidget* parent)
{
    MakeApplicationErrorBox(text, parent)->exec();
}

void MessageBoxErrorDisplay::showError(const QString& text)
{
    // m_parent may be null or hidden; in that case MakeApplicationErrorBox uses the active window
    // instead.
    ShowApplicationError(text, m_parent);
}

}  // namespace platform
