// Program entry: the application object and its title, the four windows, the event loop. No
// command-line argument is read. Closing the main window ends the program.
#include <QApplication>
#include <QIcon>

#include "app/LanguageFailure.h"
#include "app/Startup.h"
#include "platform/gui/ErrorDisplay.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetApplicationTitle();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rovo-velora.svg")));
    QApplication::setDesktopFileName(QStringLiteral("rovo-velora"));  // ties the window to its menu entry
    QApplication::setQuitOnLastWindowClosed(false);

    InstallInvalidLanguageFileHandler();
    platform::MessageBoxErrorDisplay errorDisplay;
    AppWindows windows = CreateAppWindows(errorDisplay);
    errorDisplay.setParent(windows.MainForm.get());
    QObject::connect(windows.MainForm.get(), &TMainForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    windows.MainForm->show();
    return QApplication::exec();
}
