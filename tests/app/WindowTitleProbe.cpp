// Started by the window title test under a real X server: sets the program up as main() does,
// opens every kind of window the program has, then prints one line per window, its native
// window id and the title the program gave it, and "ready". It keeps the windows open until its
// standard input closes.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <cstdio>
#include <memory>

#include "app/Startup.h"
#include "platform/gui/ErrorDisplay.h"
#include "platform/gui/MessageBoxes.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetApplicationTitle();
    platform::MessageBoxErrorDisplay errorDisplay;
    AppWindows windows = CreateAppWindows(errorDisplay);
    windows.MainForm->show();
    windows.MainForm->ShowError("Please open the photo before you start taking the measurements.");
    windows.AboutBox->show();
    windows.frmImportDlg->show();
    const auto fatal =
        platform::MakeFatalMessageBox(QStringLiteral("Invalid language file"), QStringLiteral("Fatal error"));
    fatal->show();
    const auto failure = platform::MakeApplicationErrorBox(QStringLiteral("Cannot open file"), windows.MainForm.get());
    failure->show();

    QWidget* shown[] = {windows.MainForm.get(), windows.frmErrorMsg, windows.AboutBox,
                        windows.frmImportDlg,   fatal.get(),         failure.get()};
    for (QWidget* window : shown) {
        if (!QTest::qWaitForWindowExposed(window))
            return 1;
    }
    QApplication::sync();
    for (const QWidget* window : shown)
        std::printf("%llu\t%s\n", static_cast<unsigned long long>(window->winId()),
                    window->windowTitle().toUtf8().constData());
    std::printf("ready\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {}
    return 0;
}
