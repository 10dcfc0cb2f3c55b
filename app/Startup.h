#pragma once
// The program's windows, created once at start-up in a fixed order and kept until the process
// ends: the main window first (it is the application's main window), then the about box, the
// import wizard and the error window, all hidden.
#include <memory>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "import/ErrorMsgForm.h"
#include "import/ImportDlg.h"

namespace platform {
class ErrorDisplay;
}

struct AppWindows
{
    std::unique_ptr<TMainForm> MainForm;
    TAboutBox* AboutBox = nullptr;          // owned by MainForm
    TfrmImportDlg* frmImportDlg = nullptr;  // owned by MainForm
    TfrmErrorMsg* frmErrorMsg = nullptr;    // owned by MainForm
};

AppWindows CreateAppWindows(platform::ErrorDisplay& errorDisplay);

// The application's title, "Rovo Velora", which the default error display shows as its caption.
// It is set as the application name: a display name would make Qt's window system integration
// append " — Rovo Velora" to the title of every other window.
void SetApplicationTitle();
