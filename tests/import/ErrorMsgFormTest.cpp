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

class ErrorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner.setObjectName(QStringLiteral("MainForm"));
        owner.setGeometry(150, 120, 700, 480);
        button = new QPushButton(QStringLiteral("Work"), &owner);
        button->setGeometry(10, 10, 80, 25);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        window = new TfrmErrorMsg(&owner);
    }

    void showMessage(const QString& text)
    {
        window->showMessage(text);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QWidget owner;
    QPushButton* button = nullptr;
    TfrmErrorMsg* window = nullptr;  // owned by owner
};

TEST_F(ErrorWindow, ControlsSitWhereTheWindowDefinesThem)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmErrorMsg"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(window->minimumSize(), QSize(263, 150));
    EXPECT_EQ(window->maximumSize(), QSize(263, 150));  // no resizing
    const std::pair<QWidget*, QRect> controls[] = {
        {window->ImgError, QRect(8, 8, 57, 65)},
        {window->MemError, QRect(64, 16, 185, 89)},
        {window->BtnHelp, QRect(96, 120, 75, 25)},
        {window->BtnOK, QRect(176, 120, 75, 25)},
    };
    const char* names[] = {"ImgError", "MemError", "BtnHelp", "BtnOK"};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_EQ(controls[i].first->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(controls[i].first->geometry(), controls[i].second) << names[i];
    }
    EXPECT_EQ(window->BtnHelp->text(), QStringLiteral("Help"));
    EXPECT_EQ(window->BtnOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window->MemError->isReadOnly());
    EXPECT_EQ(window->MemError->frameShape(), QFrame::NoFrame);
    EXPECT_NE(window->MemError->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(window->ImgError->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
    EXPECT_TRUE(window->ImgError->pixmap().hasAlphaChannel());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ErrorWindow, TheLatestMessageReplacesTheEarlierOneInTheSameWindow)
{
    showMessage(QStringLiteral("Please open the photo before you start taking the measurements."));
    showMessage(QStringLiteral("Please finish measuring all parameters."));
    EXPECT_EQ(window->MemError->toPlainText(), QStringLiteral("Please finish measuring all parameters."));
    EXPECT_EQ(owner.findChildren<TfrmErrorMsg*>().size(), 1);
    int visibleWindows = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        visibleWindows += top->isVisible() ? 1 : 0;
    EXPECT_EQ(visibleWindows, 2);  // the owner and one error window
}

TEST_F(ErrorWindow, OkEscAndTheCloseBoxOnlyHideIt)
{
    const std::function<void()> closers[] = {
        [this] { window->BtnOK->click(); },
        [this] { QTest::keyClick(window, Qt::Key_Escape); },
        [this] { QTest::keyClick(window->MemError, Qt::Key_Escape); },  // Esc from the memo too
        [this] { window->close(); },
    };
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        showMessage(QStringLiteral("message %1").arg(i));
        closers[i]();
        EXPECT_FALSE(window->isVisible()) << i;
        EXPECT_EQ(window->MemError->toPlainText(), QStringLiteral("message %1").arg(i));  // kept until the next
    }
    EXPECT_EQ(owner.findChildren<TfrmErrorMsg*>().size(), 1);
}

TEST_F(ErrorWindow, HelpLeavesTheWindowOpen)
{
    showMessage(QStringLiteral("Please finish measuring all parameters."));
    window->BtnHelp->click();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ErrorWindow, OkHasTheFocusWhenItOpensAndTabGoesToHelpThenTheText)
{
    showMessage(QStringLiteral("first"));
    EXPECT_EQ(window->focusWidget(), window->BtnOK);
    EXPECT_EQ(QApplication::focusWidget(), window->BtnOK);
    const QWidget* expected[] = {window->BtnHelp, window->MemError, window->BtnOK};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // Reopened after the focus moved on, OK has it again.
    window->BtnHelp->setFocus();
    window->hide();
    showMessage(QStringLiteral("second"));
    EXPECT_EQ(window->focusWidget(), window->BtnOK);
}

TEST_F(ErrorWindow, OpensCentredOnItsOwner)
{
    showMessage(QStringLiteral("centred"));
    const QPoint offset = window->frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(ErrorWindow, TheOwnerStillTakesInputWhileItIsShown)
{
    showMessage(QStringLiteral("non-modal"));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
