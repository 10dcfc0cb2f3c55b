// The import wizard's window on its own: the controls where the layout puts them, the tab order,
// closing by Cancel, Esc and the close box, and picture files dropped onto the first page.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include "import/ImportDlg.h"
#include "platform/gui/NpsUrl.h"
#include "view/widget/TImgView32.h"

namespace {

// Each test gets a fresh visible owner and a wizard parented to it, hidden until showWizard is
// called.
class ImportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner.setGeometry(100, 100, 716, 525);
        m_owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_owner));
        m_dlg = new TfrmImportDlg(&m_owner);
    }

    void showWizard()
    {
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg));
        // Activating the wizard directly makes key clicks such as Esc reach it even when no window
        // manager activates it.
        QApplication::setActiveWindow(m_dlg);
    }

    // Sends a drag over the window and, when it is accepted, the drop; answers whether it was.
    bool drop(const QList<QUrl>& urls)
    {
        // One QMimeData serves both events; it outlives them because sendEvent delivers each event
        // before returning.
        QMimeData data;
        data.setUrls(urls);
        // The same point inside the wizard is used for the enter and the drop, as a real drag
        // would report.
        const QPoint at(300, 190);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dlg, &enter);
        // A refused enter means no drop follows, matching how Qt delivers a drag.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dlg, &dropped);
        return dropped.isAccepted();
    }

    QWidget m_owner;
    TfrmImportDlg* m_dlg = nullptr;  // owned by owner
};

TEST_F(ImportWindow, EveryControlSitsWhereTheLayoutPutsIt)
{
    EXPECT_EQ(m_dlg->size(), QSize(561, 323));
    EXPECT_EQ(m_dlg->objectName(), QStringLiteral("frmImportDlg"));
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Import"));
    EXPECT_FALSE(m_dlg->isModal());
    // Rows with an empty size, for example LabFileOpen at (112, 168, 0, 0), check only the
    // position, since that label's size follows its text.
    const struct
    {
        const char* name;
        QRect geometry;  // an empty size: only the position is fixed
        // clang-format off
    } rows[] = {
        {"ImgBorder", {8, 16, 105, 273}},   {"MemBeginInfo", {112, 56, 385, 105}}, {"LabFileOpen", {112, 168, 0, 0}},
        {"EdFileName", {112, 184, 377, 19}}, {"BtnOpen", {495, 183, 25, 22}},      {"ImgSample", {32, 16, 145, 161}},
        {"MemInfo", {32, 192, 241, 65}},     {"Image", {280, 16, 233, 241}},       {"PanelToolBar", {513, 16, 46, 241}},
        {"CheckBox", {32, 264, 489, 16}},    {"LabURL", {18, 294, 0, 0}},          {"BtnCancel", {304, 288, 75, 25}},
        {"BtnBack", {384, 288, 75, 25}},     {"BtnNext", {464, 288, 75, 25}},
    };
    // clang-format on
    for (const auto& row : rows) {
        const auto* control = m_dlg->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        // Every control must be a direct child of the wizard, so the rectangles are in its
        // coordinates.
        EXPECT_EQ(control->parentWidget(), m_dlg) << row.name;
        if (row.geometry.isEmpty())
            EXPECT_EQ(control->pos(), row.geometry.topLeft()) << row.name;
        else
            EXPECT_EQ(control->geometry(), row.geometry) << row.name;
    }
    EXPECT_EQ(m_dlg->ImportToolBarZoom->objectName(), QStringLiteral("ImportToolBarZoom"));
    // The zoom toolbar sits inside the toolbar panel, not directly in the wizard.
    EXPECT_EQ(m_dlg->ImportToolBarZoom->parentWidget(), m_dlg->PanelToolBar);
    EXPECT_EQ(m_dlg->ImportToolBarZoom->orientation(), Qt::Vertical);
    EXPECT_EQ(m_dlg->ImportToolBarZoom->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(m_dlg->ImgSample->hasScaledContents());
    EXPECT_TRUE(m_dlg->MemInfo->isReadOnly());
    EXPECT_TRUE(m_dlg->MemBeginInfo->isReadOnly());
    EXPECT_FALSE(m_dlg->ImgBorder->pixmap().isNull());
    // The device-independent size keeps this check true on high-DPI screens.
    EXPECT_EQ(m_dlg->ImgBorder->pixmap().deviceIndependentSize().toSize(), QSize(93, 265));
    EXPECT_EQ(m_dlg->BtnOpen->text(), QStringLiteral("..."));
    EXPECT_EQ(m_dlg->BtnBack->text(), QStringLiteral("&Back"));
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next"));
    EXPECT_EQ(m_dlg->BtnCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(m_dlg->CheckBox->text(), QStringLiteral("CheckBox"));
    EXPECT_EQ(m_dlg->LabURL->text(), QStringLiteral("Help..."));
    EXPECT_EQ(m_dlg->LabURL->Protocol, TProtocol::ptFILE);
    EXPECT_EQ(m_dlg->MemInfo->toPlainText().count(QLatin1Char('\n')), 2);  // the three designed lines
}

TEST_F(ImportWindow, TabOrderRunsFromBackToTheToolBarPanel)
{
    // Only these widgets are expected, in this order; other widgets in the chain, such as labels
    // or toolbar buttons, are skipped by the walk below.
    const QWidget* const expected[] = {m_dlg->BtnBack,      m_dlg->BtnNext,     m_dlg->BtnCancel, m_dlg->Image,
                                       m_dlg->MemInfo,      m_dlg->EdFileName,  m_dlg->BtnOpen,   m_dlg->CheckBox,
                                       m_dlg->MemBeginInfo, m_dlg->PanelToolBar};
    QList<const QWidget*> order;
    // The walk starts at BtnBack and follows nextInFocusChain until it comes back to BtnBack; the
    // cap of 20 recorded widgets ends it if the chain cycles without passing BtnBack again.
    const QWidget* w = m_dlg->BtnBack;
    do {
        if (std::find(std::begin(expected), std::end(expected), w) != std::end(expected))
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != m_dlg->BtnBack && order.size() < 20);
    // Equal sizes mean each listed widget was met once before the chain wrapped back.
    ASSERT_EQ(order.size(), qsizetype(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(order[qsizetype(i)], expected[i]) << i;
}

TEST_F(ImportWindow, PageControlsComeAndGoTogether)
{
    using importsteps::Control;
    // Page 2 is a requirement page, so the file-choosing controls must go.
    m_dlg->showPageControls(importsteps::PageOf(2).shown);
    EXPECT_FALSE(m_dlg->isChoosingFile());
    // isHidden is checked rather than isVisible because the wizard is never shown here, and
    // isVisible would be false for every control.
    for (Control control : importsteps::PageControls)
        EXPECT_EQ(m_dlg->pageControl(control)->isHidden(), !importsteps::Shows(importsteps::PageOf(2), control))
            << importsteps::ControlName(control);
    for (Control control : importsteps::PageControls)
        EXPECT_EQ(m_dlg->pageControl(control)->objectName().toStdString(), importsteps::ControlName(control));
    m_dlg->showPageControls(importsteps::PageOf(0).shown);
    // Back on page 0 the wizard reports choosing a file again, and the requirement controls are
    // hidden.
    EXPECT_TRUE(m_dlg->isChoosingFile());
    EXPECT_TRUE(m_dlg->ImgSample->isHidden());
}

TEST_F(ImportWindow, KeyboardFocusGoesFromTheFileNameToTheCheckBox)
{
    showWizard();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg));
    m_dlg->EdFileName->setFocus();
    ASSERT_TRUE(m_dlg->EdFileName->hasFocus());
    // Moving to page 1 hides the file name field that has focus, so focus must be handed on to the
    // check box.
    m_dlg->showPageControls(importsteps::PageOf(1).shown);
    EXPECT_EQ(QApplication::focusWidget(), m_dlg->CheckBox);  // so Space confirms at once
}

TEST_F(ImportWindow, CancelEscAndTheCloseBoxOnlyHide)
{
    const std::function<void()> ways[] = {
        [this] { QTest::mouseClick(m_dlg->BtnCancel, Qt::LeftButton); },
        [this] { QTest::keyClick(m_dlg, Qt::Key_Escape); },
        [this] { m_dlg->close(); },
    };
    // The wizard is shown again before each way of closing it, since the previous one hid it.
    for (const auto& closeIt : ways) {
        showWizard();
        // Text set before closing and checked after shows that hiding keeps the wizard's state.
        m_dlg->EdFileName->setText(QStringLiteral("/kept/name.jpg"));
        closeIt();
        EXPECT_FALSE(m_dlg->isVisible());
        EXPECT_EQ(m_dlg->EdFileName->text(), QStringLiteral("/kept/name.jpg"));
        EXPECT_NE(m_dlg->findChild<QPushButton*>(QStringLiteral("BtnNext")), nullptr);  // not destroyed
    }
}

TEST_F(ImportWindow, APictureDroppedOnTheFirstPageFillsTheFileName)
{
    // The files are never created: only their paths are used, so the choice is made by name alone.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("face.jpg"));
    const QString other = folder.filePath(QStringLiteral("notes.txt"));
    showWizard();
    // A web address is refused even with a picture extension, and a local text file is refused
    // too; neither changes the file name.
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/face.jpg"))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(other)}));
    EXPECT_TRUE(m_dlg->EdFileName->text().isEmpty());

    // In a mixed list the first local picture, face.jpg, is taken: the web address and the text
    // file before it are skipped, and the later b.bmp is ignored.
    EXPECT_TRUE(drop({QUrl(QStringLiteral("https://example.org/a.jpg")), QUrl::fromLocalFile(other),
                      QUrl::fromLocalFile(picture), QUrl::fromLocalFile(folder.filePath(QStringLiteral("b.bmp")))}));
    // The name is shown with native separators, so on Windows it has backslashes.
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(picture));

    // On a requirement page a drop is refused and the name stays.
    m_dlg->showPageControls(importsteps::PageOf(1).shown);
    // The drop is refused on a requirement page, so the file chosen on page 0 stays in place.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(folder.filePath(QStringLiteral("other.bmp")))}));
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(picture));
}

}  // namespace
