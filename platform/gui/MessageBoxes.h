#pragma once
// The two message boxes the program shows itself. Each is built by a make* function, so its
// look can be checked without showing it, and shown modally by the Show* function.
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// A fatal message: modal, on top of every window, error icon, one OK button.
std::unique_ptr<QMessageBox> MakeFatalMessageBox(const QString& text, const QString& caption);
void ShowFatalMessage(const QString& text, const QString& caption);

// The default error display of the application: modal, the application's title as caption,
// error icon, one OK button.
std::unique_ptr<QMessageBox> MakeApplicationErrorBox(const QString& text, QWidget* parent);
void ShowApplicationError(const QString& text, QWidget* parent);

}  // namespace platform
