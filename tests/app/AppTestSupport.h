#pragma once
// Shared by the shell's widget tests: an error display that records instead of showing a
// message box, and a fixture with the program's four windows, the main one shown.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "app/Startup.h"
#include "platform/gui/ErrorDisplay.h"

struct RecordingErrorDisplay : platform::ErrorDisplay
{
    void showError(const QString& text) override { shown.push_back(text); }
    std::vector<QString> shown;
};

class ShownProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windows = CreateAppWindows(errors);
        form = windows.MainForm.get();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    RecordingErrorDisplay errors;
    AppWindows windows;
    TMainForm* form = nullptr;
};
