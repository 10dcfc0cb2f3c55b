#pragma once
// Shared by the shell's widget tests: an error display that records instead of showing a
// message box, and a fixture with the program's four windows, the main one shown.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "app/Startup.h"
#include "platform/gui/ErrorDisplay.h"

// While it lives, any modal dialog a command opens (the Open dialog) is cancelled at once.
class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

struct RecordingErrorDisplay : platform::ErrorDisplay
{
    void showError(const QString& text) override { shown.push_back(text); }
    std::vector<QString> shown;
};

// The program's four windows as start-up creates them, the main one not shown yet: every text is
// still the built-in one, as no language file has been applied.
class CreatedProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_windows = CreateAppWindows(m_errors);
        m_form = m_windows.MainForm.get();
    }

    RecordingErrorDisplay m_errors;
    AppWindows m_windows;
    TMainForm* m_form = nullptr;
};

class ShownProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_windows = CreateAppWindows(m_errors);
        m_form = m_windows.MainForm.get();
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
    }

    RecordingErrorDisplay m_errors;
    AppWindows m_windows;
    TMainForm* m_form = nullptr;
};
