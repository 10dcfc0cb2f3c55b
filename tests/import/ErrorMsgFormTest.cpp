// The error window: layout, one window for the latest message, closing by OK / Esc / close box,
// focus and tab order, and that it never blocks the window it belongs to.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "import/ErrorMsgForm.h"

namespace {

// Each test gets a fresh visible owner window holding one button and an error window parented to
// it, so centring and whether the owner still takes input can be checked against a real window.
class ErrorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner.setObjectName(QStringLiteral("MainForm"));
        m_owner.setGeometry(150, 120, 700, 480);
        // The button gives the owner something to click while the error window is up.
        m_button = new QPushButton(QStringLiteral("Work"), &m_owner);
        m_button->setGeometry(10, 10, 80, 25);
        m_owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_owner));
        // Created only after the owner is exposed, and not shown: only showMessage shows it.
        m_window = new TfrmErrorMsg(&m_owner);
    }

    void showMessage(const QString& text)
    {
        m_window->showMessage(text);
        // Waiting for both exposure and activation is needed before focus checks and key clicks,
        // which reach only the active window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    QWidget m_owner;
    QPushButton* m_button = nullptr;
    TfrmErrorMsg* m_window = nullptr;  // owned by owner
};

TEST_F(ErrorWindow, ControlsSitWhereTheWindowDefinesThem)
{
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frmErrorMsg"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(m_window->minimumSize(), QSize(263, 150));
    EXPECT_EQ(m_window->maximumSize(), QSize(263, 150));  // no resizing
    // Rectangles are in the error window's coordinates; the names array must keep the same order
    // as these rows.
    const std::pair<QWidget*, QRect> controls[] = {
        {m_window->ImgError, QRect(8, 8, 57, 65)},
        {m_window->MemError, QRect(64, 16, 185, 89)},
        {m_window->BtnHelp, QRect(96, 120, 75, 25)},
        {m_window->BtnOK, QRect(176, 120, 75, 25)},
    };
    const char* names[] = {"ImgError", "MemError", "BtnHelp", "BtnOK"};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_EQ(controls[i].first->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(controls[i].first->geometry(), controls[i].second) << names[i];
    }
    EXPECT_EQ(m_window->BtnHelp->text(), QStringLiteral("Help"));
    EXPECT_EQ(m_window->BtnOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(m_window->MemError->isReadOnly());
    EXPECT_EQ(m_window->MemError->frameShape(), QFrame::NoFrame);
    EXPECT_NE(m_window->MemError->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The device-independent size keeps the 48 by 48 check true on high-DPI screens, where the
    // pixmap's pixel size is scaled.
    EXPECT_EQ(m_window->ImgError->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
    EXPECT_TRUE(m_window->ImgError->pixmap().hasAlphaChannel());
    // Construction alone leaves the window hidden.
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(ErrorWindow, TheLatestMessageReplacesTheEarlierOneInTheSameWindow)
{
    showMessage(QStringLiteral("Please open the photo before you start taking the measurements."));
    showMessage(QStringLiteral("Please finish measuring all parameters."));
    EXPECT_EQ(m_window->MemError->toPlainText(), QStringLiteral("Please finish measuring all parameters."));
    // A single error window under the owner shows the second showMessage reused the first window
    // rather than making another.
    EXPECT_EQ(m_owner.findChildren<TfrmErrorMsg*>().size(), 1);
    // This counts every visible top-level widget in the process, so two means only the owner and
    // this window are up.
    int visibleWindows = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        visibleWindows += top->isVisible() ? 1 : 0;
    EXPECT_EQ(visibleWindows, 2);  // the owner and one error window
}

TEST_F(ErrorWindow, OkEscAndTheCloseBoxOnlyHideIt)
{
    const std::function<void()> closers[] = {
        [this] { m_window->BtnOK->click(); },
        [this] { QTest::keyClick(m_window, Qt::Key_Escape); },
        [this] { QTest::keyClick(m_window->MemError, Qt::Key_Escape); },  // Esc from the memo too
        [this] { m_window->close(); },
    };
    // Each closer gets a message with its own number, so the text check after hiding shows the
    // message just closed was kept.
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        showMessage(QStringLiteral("message %1").arg(i));
        closers[i]();
        EXPECT_FALSE(m_window->isVisible()) << i;
        EXPECT_EQ(m_window->MemError->toPlainText(), QStringLiteral("message %1").arg(i));  // kept until the next
    }
    // Four closes still leave one window: closing only hides it and never destroys it.
    EXPECT_EQ(m_owner.findChildren<TfrmErrorMsg*>().size(), 1);
}

TEST_F(ErrorWindow, HelpLeavesTheWindowOpen)
{
    showMessage(QStringLiteral("Please finish measuring all parameters."));
    m_window->BtnHelp->click();
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(ErrorWindow, OkHasTheFocusWhenItOpensAndTabGoesToHelpThenTheText)
{
    showMessage(QStringLiteral("first"));
    // Both the window's focus widget and the application's are checked, because the window's alone
    // can be set while another window is active.
    EXPECT_EQ(m_window->focusWidget(), m_window->BtnOK);
    EXPECT_EQ(QApplication::focusWidget(), m_window->BtnOK);
    const QWidget* expected[] = {m_window->BtnHelp, m_window->MemError, m_window->BtnOK};
    for (const QWidget* next : expected) {
        // Tab goes to whichever widget has focus, so each step follows the real chain; from the
        // read-only memo it must move on to OK rather than be taken by the text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // Reopened after the focus moved on, OK has it again.
    m_window->BtnHelp->setFocus();
    // Hiding while Help has focus checks that showMessage gives focus to OK again instead of
    // restoring the last focused control.
    m_window->hide();
    showMessage(QStringLiteral("second"));
    EXPECT_EQ(m_window->focusWidget(), m_window->BtnOK);
}

TEST_F(ErrorWindow, OpensCentredOnItsOwner)
{
    showMessage(QStringLiteral("centred"));
    // Frame geometry includes the decorations; 1 pixel of slack allows for integer halving when
    // the two sizes differ by an odd amount.
    const QPoint offset = m_window->frameGeometry().center() - m_owner.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(ErrorWindow, TheOwnerStillTakesInputWhileItIsShown)
{
    showMessage(QStringLiteral("non-modal"));
    EXPECT_FALSE(m_window->isModal());
    // No modal widget anywhere in the application, so nothing blocks input to the owner.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    // A mouse click delivered through the event system; a modal window would keep it from reaching
    // the owner's button.
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(m_window->isVisible());
}

}  // namespace
