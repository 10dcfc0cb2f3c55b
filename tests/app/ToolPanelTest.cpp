// The tool-panel strip of the main window: its two panels, their sections and entries, the
// state marks, the way the strip opens and rolls in, and what a click on an entry does.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "app/toolpanel/ToolPanelSection.h"
#include "app/toolpanel/ToolPanelTab.h"
#include "platform/gui/NpsUrl.h"

namespace {

using Panels = ShownProgram;
using BuiltInPanels = CreatedProgram;  // before the first show has applied a language file

// Checks the main window's tool-panel strip after the program has been created or shown. The
// strip, a ToolPanelTab, holds two ToolPanel objects; each panel is split into sections of
// clickable ToolPanelItem entries, and an entry's state mark is an index into the form's image
// list. Tests read panels, sections and entries back through their accessors and send clicks and
// hover events. Tab clicks must open, roll in and reopen the strip, and a locked panel must stay
// open. Import entries are bound to form actions, while measure entries emit itemClick with their
// panel, section and index.
struct SectionCase
{
    const char* caption;
    int height;
    QStringList items;
};

// Compares a panel's sections in order against the expected caption, height and entry captions.
// The count is asserted first, so the loop never indexes past the expected list.
void ExpectSections(const ToolPanel* panel, const std::vector<SectionCase>& expected)
{
    ASSERT_EQ(panel->sectionCount(), static_cast<int>(expected.size()));
    for (int s = 0; s < panel->sectionCount(); ++s) {
        const SectionCase& c = expected[static_cast<std::size_t>(s)];
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(panel->sectionCaption(s), QString::fromLatin1(c.caption));
        EXPECT_EQ(panel->section(s)->height(), c.height);
        QStringList items;
        for (int i = 0; i < panel->section(s)->itemCount(); ++i)
            items << panel->itemCaption(s, i);
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(Panels, TheStripHoldsBothPanelsWithTheImportPanelOpen)
{
    const ToolPanelTab* strip = m_form->AdvToolPanelTab1;
    ASSERT_EQ(strip->panelCount(), 2);
    EXPECT_EQ(strip->panel(0), m_form->ToolPanelImport);
    EXPECT_EQ(strip->panel(1), m_form->ToolPanelMeasure);
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelImport);
    // The captions keep their leading and trailing spaces exactly as set.
    EXPECT_EQ(m_form->ToolPanelImport->caption(), QStringLiteral(" Import foto      "));
    EXPECT_EQ(m_form->ToolPanelMeasure->caption(), QStringLiteral(" Measure        "));
    EXPECT_FALSE(m_form->ToolPanelImport->icon().isNull());
    EXPECT_FALSE(m_form->ToolPanelMeasure->icon().isNull());
    EXPECT_EQ(m_form->ToolPanelImport->width(), 200);
    // Of the two panels, only the measure panel can be locked.
    EXPECT_FALSE(m_form->ToolPanelImport->isLockable());
    EXPECT_TRUE(m_form->ToolPanelMeasure->isLockable());
}

TEST_F(Panels, ImportPanelHasItsSectionsEntriesAndHelpNote)
{
    // The help section holds the note and the link instead of entries, so its entry list is empty.
    ExpectSections(
        m_form->ToolPanelImport,
        {{"Help", 154, {}}, {"Import", 72, {"Open Foto", "Import Foto..."}}, {"Web", 53, {"Visit home page"}}});
    EXPECT_EQ(m_form->ToolPanelImport->itemAction(1, 0), m_form->acFileOpen);
    EXPECT_EQ(m_form->ToolPanelImport->itemAction(1, 1), m_form->acImportFoto);
    EXPECT_EQ(m_form->ToolPanelImport->itemAction(2, 0), m_form->AcGoToHomePage);

    EXPECT_TRUE(m_form->MemInfo->isReadOnly());
    EXPECT_EQ(m_form->MemInfo->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m_form->MemInfo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(m_form->MemInfo->toPlainText().isEmpty());
    EXPECT_TRUE(m_form->ToolPanelImport->section(0)->isAncestorOf(m_form->MemInfo));
    EXPECT_EQ(m_form->LabURL->text(), QStringLiteral("Help..."));
    EXPECT_EQ(m_form->LabURL->Protocol, TProtocol::ptFILE);
    // The link's top lies below the note's bottom, so the two do not overlap.
    EXPECT_GT(m_form->LabURL->geometry().top(), m_form->MemInfo->geometry().bottom());  // below the note
}

// Uses the created but not yet shown program, so the nine measure entries still have their
// built-in captions and mark 0.
TEST_F(BuiltInPanels, MeasurePanelHasNineUntouchedItemsAndThePreview)
{
    const QStringList untitled(9, QStringLiteral("Untitled"));
    ExpectSections(m_form->ToolPanelMeasure, {{"Sample preview", 209, {}}, {"Measure", 170, untitled}});
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m_form->ToolPanelMeasure->itemImageIndex(1, i), 0) << i;
    EXPECT_EQ(m_form->ImgPreview->size(), QSize(137, 166));
    EXPECT_TRUE(m_form->ImgPreview->hasScaledContents());
    EXPECT_FALSE(m_form->ImgPreview->pixmap().isNull());
    EXPECT_TRUE(m_form->ToolPanelMeasure->section(0)->isAncestorOf(m_form->ImgPreview));
}

TEST_F(Panels, MarksAndCaptionsCanBeSetAndReadBack)
{
    ToolPanel* measure = m_form->ToolPanelMeasure;
    // Marks are indexes into ImgListToolPanel; entries not set here keep mark 0.
    measure->setItemImageIndex(1, 4, 1);
    measure->setItemImageIndex(1, 2, 2);
    measure->setItemCaption(1, 4, QStringLiteral("Width of the nose"));
    measure->setSectionCaption(1, QStringLiteral("Measure it"));
    measure->setCaption(QStringLiteral(" Messen "));
    EXPECT_EQ(measure->itemImageIndex(1, 4), 1);
    EXPECT_EQ(measure->itemImageIndex(1, 2), 2);
    EXPECT_EQ(measure->itemImageIndex(1, 3), 0);
    EXPECT_EQ(measure->itemCaption(1, 4), QStringLiteral("Width of the nose"));
    EXPECT_EQ(measure->sectionCaption(1), QStringLiteral("Measure it"));
    EXPECT_EQ(measure->caption(), QStringLiteral(" Messen "));

    // Entries that do not exist are ignored and read as nothing.
    measure->setItemImageIndex(1, 9, 2);
    // Section 0 holds no entries, so this caption has nowhere to go and is dropped.
    measure->setItemCaption(0, 0, QStringLiteral("none"));
    // Index 9 is one past the nine entries; reads outside the panel give -1 for the mark and an
    // empty caption.
    EXPECT_EQ(measure->itemImageIndex(1, 9), -1);
    EXPECT_EQ(measure->itemImageIndex(2, 0), -1);
    EXPECT_EQ(measure->itemImageIndex(-1, 0), -1);
    EXPECT_TRUE(measure->itemCaption(0, 0).isEmpty());
}

TEST_F(Panels, TheThreeStateMarksAreRedBlueAndGreen)
{
    struct MarkCase
    {
        int index;
        int dominant;  // 0 red, 1 blue, 2 green
    };
    const MarkCase cases[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const MarkCase& c : cases) {
        const QImage mark = m_form->ImgListToolPanel.pixmap(c.index).toImage();
        ASSERT_EQ(mark.size(), QSize(8, 8)) << c.index;
        // Each channel is weighted by alpha, so transparent pixels count for nothing in the
        // comparison.
        long red = 0, green = 0, blue = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const QColor px = mark.pixelColor(x, y);
                red += px.red() * px.alpha();
                green += px.green() * px.alpha();
                blue += px.blue() * px.alpha();
            }
        // Ordered red, blue, green so that each position matches the dominant numbering used by
        // the cases.
        const long colours[] = {red, blue, green};
        for (int other = 0; other < 3; ++other) {
            if (other != c.dominant) {
                EXPECT_GT(colours[c.dominant], colours[other]) << "mark " << c.index;
            }
        }
    }
}

TEST_F(Panels, EveryCommandIconIsDrawnAtItsSize)
{
    // The listed indexes are the ones that carry a picture. Each must be 32 by 32, with more than
    // 100 of its 1024 pixels not fully transparent.
    for (int index : {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15}) {
        const QImage icon = m_form->ImgListAction.pixmap(index).toImage();
        ASSERT_EQ(icon.size(), QSize(32, 32)) << index;
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += icon.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        EXPECT_GT(opaque, 100) << index;  // a real picture, not an empty square
    }
    // The gaps between them, and indexes past the end or below zero, give a null icon.
    for (int unused : {3, 4, 5, 6, 7, 16, -1})
        EXPECT_TRUE(m_form->ImgListAction.icon(unused).isNull()) << unused;
}

TEST_F(Panels, TabsOpenRollInAndRespectTheLock)
{
    ToolPanelTab* strip = m_form->AdvToolPanelTab1;
    // Opening the measure panel widens the strip to 217 pixels.
    strip->tabClicked(1);
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelMeasure);
    EXPECT_EQ(strip->width(), 217);

    // Clicking the tab of the panel that is already open rolls the strip in instead of reopening
    // that panel.
    strip->tabClicked(1);  // the open panel's tab rolls the strip in
    EXPECT_TRUE(strip->isRolledIn());
    EXPECT_EQ(strip->openedPanel(), nullptr);
    // Rolled in, the strip's maximum width drops below the open width; rolling out restores it to
    // 217.
    EXPECT_LT(strip->maximumWidth(), 217);

    strip->tabClicked(1);  // and out again
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelMeasure);
    EXPECT_EQ(strip->maximumWidth(), 217);

    QToolButton* lock = m_form->ToolPanelMeasure->lockButton();
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Lock panel"));
    // Clicking the lock button locks the panel and switches its tooltip to the unlock text.
    lock->click();
    EXPECT_TRUE(m_form->ToolPanelMeasure->isLocked());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("Unlock panel"));
    strip->tabClicked(1);  // a locked panel stays open
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelMeasure);

    // Clicking the other tab still switches panels, even while the measure panel is locked.
    strip->tabClicked(0);
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelImport);
}

TEST_F(Panels, AClickOnATabInTheStripOpensItsPanel)
{
    ToolPanelTab* strip = m_form->AdvToolPanelTab1;
    // The measure tab lies below the import tab. The click goes to whatever child widget sits at
    // the tab's centre, with the point mapped into that child's coordinates.
    const QRect measureTab = strip->tabRect(1);
    ASSERT_FALSE(measureTab.isEmpty());
    EXPECT_GT(measureTab.top(), strip->tabRect(0).bottom());
    QTest::mouseClick(strip->childAt(measureTab.center()), Qt::LeftButton, {},
                      strip->childAt(measureTab.center())->mapFrom(strip, measureTab.center()));
    EXPECT_EQ(strip->openedPanel(), m_form->ToolPanelMeasure);
}

struct EntryCase
{
    int section;
    int item;
    const char* command;
};

TEST_F(Panels, ImportEntriesRunTheirCommandsAndResetTheCursor)
{
    const EntryCase cases[] = {{1, 0, "acFileOpen"}, {1, 1, "acImportFoto"}, {2, 0, "AcGoToHomePage"}};
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* command = m_form->findChild<QAction*>(QString::fromLatin1(c.command));
        QSignalSpy ran(command, &QAction::triggered);
        // The wait cursor is set before each click, so the test can see the command put the arrow
        // back.
        m_form->setCursor(Qt::WaitCursor);
        const ModalCloser closer;
        ToolPanelItem* entry = m_form->ToolPanelImport->item(c.section, c.item);
        QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
        EXPECT_EQ(ran.count(), 1);
        EXPECT_EQ(m_form->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(Panels, MeasureEntriesReportTheirSectionAndIndex)
{
    // The spy records the sender, section and item of each itemClick emission.
    QSignalSpy clicks(m_form->ToolPanelMeasure, &ToolPanel::itemClick);
    ToolPanelItem* fifth = m_form->ToolPanelMeasure->item(1, 4);
    QTest::mouseClick(fifth, Qt::LeftButton, {}, fifth->rect().center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<QObject*>(), m_form->ToolPanelMeasure);
    EXPECT_EQ(clicks[0][1].toInt(), 1);
    EXPECT_EQ(clicks[0][2].toInt(), 4);
}

TEST(ToolPanelItem, UnderlinesWhileTheMouseIsOverIt)
{
    // Built on its own, outside any panel, and shown so that enter and leave events reach it.
    ToolPanelItem entry(QStringLiteral("Open Foto"));
    entry.resize(180, 16);
    entry.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&entry));
    // A leave is sent first, so the test starts unhovered whatever the pointer's real position.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&entry, &leave);
    EXPECT_FALSE(entry.isHovered());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&entry, &enter);
    EXPECT_TRUE(entry.isHovered());
    QApplication::sendEvent(&entry, &leave);
    EXPECT_FALSE(entry.isHovered());
    EXPECT_EQ(entry.cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
