#include "app/Startup.h"

#include <QCoreApplication>

void SetApplicationTitle()
{
    QCoreApplication::setApplicationName(QStringLiteral("Rovo Velora"));
}

AppWindows CreateAppWindows(platform::ErrorDisplay& errorDisplay)
{
    AppWindows windows;
    windows.MainForm = std::make_unique<TMainForm>(errorDisplay);  // runs FormCreate
    // The secondary windows belong to the main window: they stay above it, open centred on it
    // and never keep the program running once it has closed.
    windows.AboutBox = new TAboutBox(windows.MainForm.get());
    windows.frmImportDlg = new TfrmImportDlg(windows.MainForm.get());
    windows.frmErrorMsg = new TfrmErrorMsg(windows.MainForm.get());
    windows.MainForm->attachWindows(windows.AboutBox, windows.frmImportDlg, windows.frmErrorMsg);
    return windows;
}
