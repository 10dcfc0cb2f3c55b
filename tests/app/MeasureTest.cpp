// Measuring on the photo, driven as a user would: clicks on the Measure entries and mouse drags
// on the main view's markers through the invisible resize frame.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AnalysisPanel.h"
#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "app/toolpanel/ToolPanelTab.h"
#include "import/ErrorMsgForm.h"
#include "import/ImportDlg.h"
#include "lang/LanguageStore.h"
#include "measure/MarkerRules.h"
#include "score/FigureText.h"
#include "score/ScoreAnalysis.h"
#include "tests/app/AppTestSupport.h"
#include "view/decode/PictureFormats.h"
#include "view/widget/MarkerLoupe.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/ResizeFrame.h"
#include "view/widget/TImgView32.h"

using viewgeo::DragState;

namespace {

// Index of the Measure section in the tool panel. Every lookup of an item's entry, and of the icon
// that shows its mark, goes through this section.
constexpr int Section = TMainForm::MeasureSectionIndex;

// Compares all four sides with exact float equality. The tests only expect values that are whole
// photo pixels or halves of them. The optional label names the check in a failure message.
void ExpectRect(const SegmentRect& got, const SegmentRect& want, const char* what = "")
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

// A slot that was never stored, or was cleared, has all four sides exactly zero.
bool IsZero(const SegmentRect& r)
{
    return r.left == 0.0f && r.top == 0.0f && r.right == 0.0f && r.bottom == 0.0f;
}

// Starts the shown program with the Measure panel open and a 400 x 300 photo loaded. Its helpers
// reach the form only the way a user would: entry clicks, mouse events on the view's viewport and
// key clicks.
class Measuring : public ShownProgram
{
protected:
    // The base SetUp must run first, because it makes m_form. The photo is opened last, so each
    // test starts with a photo and no marker.
    void SetUp() override
    {
        ShownProgram::SetUp();
        // The photo is written into this temporary folder, so without it nothing else in the
        // fixture can work.
        ASSERT_TRUE(m_folder.isValid());
        m_view = m_form->Image;
        m_form->AdvToolPanelTab1->openPanel(m_form->ToolPanelMeasure);
        m_form->acFileOpenAccept(photoFile(400, 300));
    }

    // Writes a single-colour picture of the given size and returns its path. A second call with
    // the same name replaces the file. A failed save is reported, but the path is still returned.
    QString photoFile(int width, int height, const char* name = "photo.bmp")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A click on the entry of `item` in the Measure section.
    void choose(int item)
    {
        // Items are numbered 1 to 9, while the panel's entries count from 0. So item 3 is entry 2
        // of the section.
        ToolPanelItem* entry = m_form->ToolPanelMeasure->item(Section, item - 1);
        ASSERT_NE(entry, nullptr);
        emit entry->clicked();
    }

    // An item's mark is kept as the image index of its entry's icon. Casting it back gives the
    // MeasureMark the form set.
    MeasureMark mark(int item) const
    {
        return static_cast<MeasureMark>(m_form->ToolPanelMeasure->itemImageIndex(Section, item - 1));
    }

    // A marker is the layer whose tag equals the item number. If several layers carry that tag,
    // the last one wins. The result is null when there is no such layer, or when that layer is not
    // a PictureLayer.
    PictureLayer* markerOf(int item) const
    {
        PictureLayer* found = nullptr;
        for (ViewLayer* layer : m_view->layers())
            if (layer->tag() == item)
                found = qobject_cast<PictureLayer*>(layer);
        return found;
    }

    // The marker of `item`, which must exist.
    PictureLayer& marker(int item) const
    {
        // Throws instead of using ASSERT, since ASSERT cannot leave a function that returns a
        // reference. An uncaught exception still fails the test.
        PictureLayer* found = markerOf(item);
        if (found == nullptr)
            throw std::runtime_error("item " + std::to_string(item) + " has no marker");
        return *found;
    }

    ::ResizeFrame& frame() const
    {
        ::ResizeFrame* made = m_form->ResizeFrame.data();
        // The frame is held by a guarded pointer on the form, so it reads as null once the frame
        // is gone.
        if (made == nullptr)
            throw std::runtime_error("no resize frame");
        return *made;
    }

    PictureLayer& selected() const
    {
        // SelectedMarker is the marker a button release stores. Without a selected marker, grip()
        // has nothing to find.
        PictureLayer* layer = m_form->SelectedMarker.data();
        if (layer == nullptr)
            throw std::runtime_error("no marker selected");
        return *layer;
    }

    // Only layers tagged above zero count, so layers tagged zero or below, such as the resize
    // frame, are left out.
    int markerCount() const
    {
        int count = 0;
        for (const ViewLayer* layer : m_view->layers())
            count += layer->tag() > 0 ? 1 : 0;
        return count;
    }

    // The view pixel of a grip of the selected marker, as the frame finds it.
    QPoint grip(DragState state) const
    {
        // The shown rectangle is in view pixels with its right and bottom edges exclusive, so the
        // last pixel inside is one less. For example, left 100 and right 260 give rr 259 and
        // middle x 179.
        const viewgeo::PixelRect r = selected().shownRect();
        const int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
        const int mx = (l + rr) / 2, my = (t + b) / 2;
        QPoint p;
        switch (state) {
        case DragState::Left: p = {l, my}; break;
        case DragState::Right: p = {rr, my}; break;
        case DragState::Top: p = {mx, t}; break;
        case DragState::Bottom: p = {mx, b}; break;
        case DragState::TopLeft: p = {l, t}; break;
        case DragState::BottomRight: p = {rr, b}; break;
        // Move falls through to the middle of the marker. So do the states without a case, which
        // the frame check below would then reject.
        default: p = {mx, my}; break;
        }
        // Checks that the frame itself reads this pixel as the wanted grip, so a test never drags
        // a different handle than it names. The pixel must also lie in the viewport, or the events
        // would miss the view.
        EXPECT_EQ(frame().dragStateAt(p), state);
        EXPECT_TRUE(m_view->viewportRect().contains(p));
        return p;
    }

    void press(QPoint at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // Mouse events go to the viewport widget, since that is where the view takes its presses.
        QTest::mousePress(m_view->viewport(), button, mods, at);
    }
    void moveTo(QPoint at, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseEvent(QTest::MouseMove, m_view->viewport(), Qt::NoButton, mods, at);
    }
    void release(QPoint at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(m_view->viewport(), button, mods, at);
    }
    // Press, two moves, release.
    void drag(QPoint from, QPoint by, Qt::KeyboardModifiers mods = {})
    {
        // Two moves make the drag pass a midpoint; with integer halving, a step of (7, 5) passes
        // (3, 2). The release uses the same modifiers, so a Ctrl rule still holds at the end.
        press(from, mods);
        moveTo(from + by / 2, mods);
        moveTo(from + by, mods);
        release(from + by, mods);
    }

    // Shows the photo at `scale`, its middle in the middle of the view.
    void zoomTo(float scale)
    {
        // Going to actual pixels first makes each test's zoom start from the same place. At scale
        // 2, ten view pixels then cover five photo pixels, which the drag tests below count on.
        m_form->acActualPixels->trigger();
        m_view->setScale(scale);
    }

    QTemporaryDir m_folder;
    TImgView32* m_view = nullptr;
};

// Choosing an item with no marker places the item's guide picture at once, centred on the photo
// pixel under the view's middle. That placement is stored without any drag.
TEST_F(Measuring, FirstChoiceStoresTheGuidePictureCentredUnderTheViewMiddle)
{
    // The hand tool is checked first, to show that choosing an item unchecks it.
    m_form->acHandTool->setChecked(true);
    const QRect viewport = m_view->viewportRect();
    const QPoint under = m_view->photoPixelAt(QPoint(viewport.width() / 2, viewport.height() / 2));
    const auto x = static_cast<float>(under.x()), y = static_cast<float>(under.y());
    // clang-format off
    const struct { int item; float halfWidth, halfHeight; } cases[] = {{1, 80.0f, 12.0f}, {6, 12.0f, 80.0f}};
    for (const auto& c : cases) {
        choose(c.item);
        EXPECT_EQ(m_form->Measure.CurrentItem, c.item);
        ASSERT_NE(markerOf(c.item), nullptr);
        PictureLayer& marker = this->marker(c.item);
        // For example, a middle pixel of (200, 150) gives {120, 138, 280, 162} for item 1.
        const SegmentRect expected{x - c.halfWidth, y - c.halfHeight, x + c.halfWidth, y + c.halfHeight};
        ExpectRect(m_form->Measure.Segments[static_cast<std::size_t>(c.item)], expected, "stored without a drag");
        ExpectRect(ToSegmentRect(marker.location()), expected, "the marker");
        EXPECT_EQ(marker.masterOpacity(), 70);
        EXPECT_TRUE(marker.isVisible());
        EXPECT_EQ(m_form->SelectedMarker, &marker);
        ASSERT_NE(m_form->ResizeFrame, nullptr);
        EXPECT_EQ(frame().attachedLayer(), &marker);
        // The frame takes presses and keeps every marker at least one photo pixel wide and high.
        // Its grips are 3 pixels wide.
        EXPECT_TRUE(frame().takesPresses());
        EXPECT_EQ(frame().limits().minWidth, 1.0f);
        EXPECT_EQ(frame().limits().minHeight, 1.0f);
        EXPECT_EQ(frame().handleSize(), 3);
        // The frame must be the last, topmost layer, so it gets presses before the marker under
        // it.
        EXPECT_EQ(m_view->indexOfLayer(m_form->ResizeFrame), m_view->layerCount() - 1);  // the frame is on top
        EXPECT_EQ(mark(c.item), MeasureMark::Current);
        // The preview shows the item's sample picture.
        const QImage sample = LoadPictureFile(QCoreApplication::applicationDirPath() + "/pic/" +
                                              QString::number(c.item) + ".jpg");
        // Both sides are converted to RGB32, so only pixels are compared and not the image
        // formats.
        EXPECT_EQ(m_form->ImgPreview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  sample.convertToFormat(QImage::Format_RGB32));
    }
    // clang-format on
    EXPECT_EQ(mark(1), MeasureMark::Measured);
    EXPECT_FALSE(marker(1).isVisible());
    EXPECT_FALSE(marker(1).takesPresses());
    EXPECT_FALSE(m_form->acHandTool->isChecked());
    EXPECT_TRUE(m_errors.shown.empty());
    // The item counts as measured although its marker was never dragged.
    m_form->Measure.IsCalceFacePosition();
    EXPECT_EQ(m_form->Measure.Distances[0], 160.0f);
    EXPECT_EQ(m_form->Measure.Distances[5], 160.0f);
}

// Choosing an item whose marker exists selects that marker: the next drag stores into its own
// slot only.
TEST_F(Measuring, ChoosingAnItemAgainShowsAndSelectsItsMarker)
{
    choose(3);
    PictureLayer& three = marker(3);
    // Item 3's stored slot must follow the move, and only at the release.
    drag(grip(DragState::Move), {-30, -40});
    const SegmentRect leftAt = m_form->Measure.Segments[3];
    ExpectRect(ToSegmentRect(three.location()), leftAt, "stored at the release");
    choose(5);
    PictureLayer& five = marker(5);
    const SegmentRect fiveAt = m_form->Measure.Segments[5];
    EXPECT_FALSE(three.isVisible());

    // Choosing item 3 again reuses its existing marker: the count stays two, and item 5's marker
    // is hidden instead.
    choose(3);
    EXPECT_EQ(markerCount(), 2);
    EXPECT_TRUE(three.isVisible());
    EXPECT_TRUE(three.takesPresses());
    EXPECT_FALSE(five.isVisible());
    EXPECT_FALSE(five.takesPresses());
    ExpectRect(ToSegmentRect(three.location()), leftAt, "where it was left");
    EXPECT_EQ(mark(3), MeasureMark::Current);
    EXPECT_EQ(mark(5), MeasureMark::Measured);
    EXPECT_EQ(m_form->SelectedMarker, &three);
    EXPECT_EQ(frame().attachedLayer(), &three);

    // Dragging the right grip moves only the right side, and only item 3's slot changes.
    drag(grip(DragState::Right), {12, 0});
    EXPECT_EQ(m_form->Measure.Segments[3].left, leftAt.left);
    EXPECT_GT(m_form->Measure.Segments[3].right, leftAt.right);
    ExpectRect(m_form->Measure.Segments[5], fiveAt, "item 5 keeps its value");

    // Choosing the current item again leaves its mark measured and changes nothing else.
    choose(3);
    EXPECT_EQ(mark(3), MeasureMark::Measured);
    EXPECT_EQ(m_form->SelectedMarker, &three);
    EXPECT_TRUE(three.isVisible());
}

TEST_F(Measuring, CtrlDragOfASideIsSymmetricAndKeepsHalfExtentsOfTwo)
{
    // Item 2 starts as a 160 x 24 guide, so the widths below can be traced: 160 + 10 = 170 after
    // the first drag, and 170 - 100 = 70 after the second.
    zoomTo(2.0f);
    choose(2);
    const SegmentRect start = m_form->Measure.Segments[2];
    // Left side 10 view pixels out = 5 photo pixels; the right side goes 5 the other way.
    drag(grip(DragState::Left), {-10, 0}, Qt::ControlModifier);
    ExpectRect(m_form->Measure.Segments[2], {start.left - 5.0f, start.top, start.right + 5.0f, start.bottom},
               "symmetric, height kept");

    // Narrowed about its centre to 70 photo pixels, so it stays on screen at zoom 4, and
    // flattened to 3 with a plain drag: a Ctrl drag raises the height to 4 about the centre.
    drag(grip(DragState::Right), {-100, 0}, Qt::ControlModifier);
    drag(grip(DragState::Bottom), {0, -42});
    const SegmentRect flat = m_form->Measure.Segments[2];
    ASSERT_EQ(flat.right - flat.left, 70.0f);
    ASSERT_EQ(flat.bottom - flat.top, 3.0f);
    // At zoom 4 the 70 pixel wide marker fills 280 view pixels, so both of its side grips stay in
    // the view. There, 20 view pixels are 5 photo pixels.
    zoomTo(4.0f);
    drag(grip(DragState::Left), {-20, 0}, Qt::ControlModifier);
    const float cy = (flat.top + flat.bottom) / 2.0f;
    ExpectRect(m_form->Measure.Segments[2], {flat.left - 5.0f, cy - 2.0f, flat.right + 5.0f, cy + 2.0f},
               "height raised to 4");
}

// Item 7 is 160 photo pixels tall. Dragging its top-left grip by (60, 300) at zoom 2 is (30, 150)
// photo pixels, which carries the top past the centre. The Ctrl rule then settles on half extents
// of two about the old centre, giving 4 x 4.
TEST_F(Measuring, CtrlDragOfACornerPastTheCentreGivesFourByFour)
{
    zoomTo(2.0f);
    choose(7);
    const SegmentRect start = m_form->Measure.Segments[7];
    const float cx = (start.left + start.right) / 2.0f, cy = (start.top + start.bottom) / 2.0f;
    drag(grip(DragState::TopLeft), {60, 300}, Qt::ControlModifier);
    ExpectRect(m_form->Measure.Segments[7], {cx - 2.0f, cy - 2.0f, cx + 2.0f, cy + 2.0f}, "4 x 4 on the old centre");
}

// At zoom 1, a left side dragged 300 pixels right passes the right side. It stops one photo pixel
// short of it, and the right side stays where it was.
TEST_F(Measuring, PlainDragNarrowsToOnePhotoPixelAndNoFurther)
{
    zoomTo(1.0f);
    choose(4);
    const SegmentRect start = m_form->Measure.Segments[4];
    drag(grip(DragState::Left), {300, 0});
    ExpectRect(m_form->Measure.Segments[4], {start.right - 1.0f, start.top, start.right, start.bottom}, "1 wide");
}

// The move undoes the bottom's +5 on the bottom edge. Each side shifts by +5 horizontally and -5
// vertically, so the bottom ends back at start.bottom.
TEST_F(Measuring, AtZoomTwoTenScreenPixelsAreFivePhotoPixels)
{
    zoomTo(2.0f);
    choose(9);
    const SegmentRect start = m_form->Measure.Segments[9];
    drag(grip(DragState::Bottom), {0, 10});
    ExpectRect(m_form->Measure.Segments[9], {start.left, start.top, start.right, start.bottom + 5.0f}, "bottom");
    drag(grip(DragState::Move), {10, -10});
    ExpectRect(m_form->Measure.Segments[9], {start.left + 5.0f, start.top - 5.0f, start.right + 5.0f, start.bottom},
               "moved");
}

// Moving a marker in code stores nothing. Any button's release anywhere in the view stores the
// selected marker's rectangle into the current item's slot.
TEST_F(Measuring, EveryButtonReleaseStoresTheSelectedMarker)
{
    choose(1);
    marker(1).setLocation({10.0f, 20.0f, 30.0f, 40.0f});  // not stored until a release
    EXPECT_NE(m_form->Measure.Segments[1].left, 10.0f);
    press({5, 5}, {}, Qt::RightButton);
    release({5, 5}, {}, Qt::RightButton);
    ExpectRect(m_form->Measure.Segments[1], {10.0f, 20.0f, 30.0f, 40.0f}, "right button");
}

TEST_F(Measuring, AReleaseOverTheWizardViewStoresToo)
{
    choose(8);
    // The height of 50 makes this rectangle differ from the placement, so a store can be seen.
    marker(8).setLocation({1.0f, 2.0f, 3.0f, 50.0f});
    TfrmImportDlg* wizard = m_form->frmImportDlg();
    TImgView32* wizardView = wizard->Image;
    ASSERT_NE(wizardView, nullptr);
    // Once the main form hooks the wizard's view, releases there also reach the form's store.
    m_form->attachImageMouse(wizardView);  // as the wizard does when it starts
    wizard->show();
    QTest::mousePress(wizardView->viewport(), Qt::LeftButton, {}, {20, 20});
    QTest::mouseRelease(wizardView->viewport(), Qt::LeftButton, {}, {20, 20});
    ExpectRect(m_form->Measure.Segments[8], {1.0f, 2.0f, 3.0f, 50.0f});
    wizard->hide();
}

// Both choosing an item and selecting a marker uncheck the hand tool.
TEST_F(Measuring, ChoosingAndSelectingClearTheHandTool)
{
    m_form->acHandTool->setChecked(true);
    choose(2);
    EXPECT_FALSE(m_form->acHandTool->isChecked());

    // A marker the frame does not cover takes the press itself and is selected by it.
    PictureLayer& two = marker(2);
    // With nothing selected, the frame stops taking presses, so a press on a marker reaches the
    // marker itself.
    m_form->SelectSegmentMarker(nullptr);
    EXPECT_FALSE(frame().takesPresses());
    m_form->acHandTool->setChecked(true);
    const viewgeo::PixelRect r = two.shownRect();
    const QPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    press(inside, {}, Qt::RightButton);
    release(inside, {}, Qt::RightButton);
    EXPECT_EQ(m_form->SelectedMarker, &two);
    EXPECT_EQ(frame().attachedLayer(), &two);
    EXPECT_FALSE(m_form->acHandTool->isChecked());

    // Clicking outside the Measure section clears it too and changes nothing else.
    m_form->acHandTool->setChecked(true);
    // This is the panel's item signal for section 0, entry 0. It unchecks the hand tool but leaves
    // the current item alone.
    emit m_form->ToolPanelMeasure->itemClick(m_form->ToolPanelMeasure, 0, 0);
    EXPECT_FALSE(m_form->acHandTool->isChecked());
    EXPECT_EQ(m_form->Measure.CurrentItem, 2);
}

TEST_F(Measuring, OpeningAnotherPhotoForgetsMarkersAndDetachesTheFrame)
{
    choose(1);
    choose(6);
    ASSERT_EQ(markerCount(), 2);
    // Taken before the second photo opens, so the drags below land where a marker used to be.
    const QPoint middle = grip(DragState::Move);
    m_form->acFileOpenAccept(photoFile(500, 300, "second.bmp"));

    EXPECT_EQ(markerCount(), 0);
    EXPECT_EQ(m_form->Measure.CurrentItem, 0);
    for (int item = 1; item <= 9; ++item)
        EXPECT_EQ(mark(item), MeasureMark::Untouched) << item;
    for (const SegmentRect& slot : m_form->Measure.Segments)
        EXPECT_TRUE(IsZero(slot));
    EXPECT_EQ(m_form->SelectedMarker, nullptr);
    ASSERT_NE(m_form->ResizeFrame, nullptr);
    EXPECT_EQ(frame().attachedLayer(), nullptr);

    // With no marker selected and the frame detached, neither a plain nor a Ctrl drag may store
    // anything.
    drag(middle, {15, 15});
    drag(middle, {-40, 0}, Qt::ControlModifier);
    for (const SegmentRect& slot : m_form->Measure.Segments)
        EXPECT_TRUE(IsZero(slot));
    // With every slot at zero, the measurement is not complete.
    EXPECT_FALSE(m_form->Measure.IsCalceFacePosition());

    // Measuring starts again from scratch on the new photo.
    choose(6);
    EXPECT_EQ(markerCount(), 1);
    EXPECT_EQ(frame().attachedLayer(), markerOf(6));
}

TEST_F(Measuring, StoppingHidesEveryMarkerAndKeepsTheCrossLines)
{
    choose(1);
    choose(9);
    // Item 0 means no item: measuring stops, yet both cross lines stay shown.
    m_form->StartMeasure(0);
    EXPECT_EQ(m_form->Measure.CurrentItem, 0);
    EXPECT_FALSE(marker(1).isVisible());
    EXPECT_FALSE(marker(9).isVisible());
    EXPECT_FALSE(marker(9).takesPresses());
    for (const PictureLayer* line : {m_form->CrossLayerH.data(), m_form->CrossLayerV.data()})
        EXPECT_TRUE(line != nullptr && line->isVisible());
}

// The whole measurement made with the mouse: each marker stretched at actual pixels, where one
// screen pixel is one photo pixel.
TEST_F(Measuring, AMeasurementMadeWithTheMouseIsComplete)
{
    // At zoom 1 each drag of `item` pixels lengthens the measured side by exactly that much. So
    // item k's distance is 160 + k. The result stays incomplete until the last item is stored.
    zoomTo(1.0f);
    for (int item = 1; item <= 9; ++item) {
        EXPECT_FALSE(m_form->Measure.IsCalceFacePosition());
        choose(item);
        // Vertical items are stretched at their bottom grip and horizontal ones at their right
        // grip, so the drag always lengthens the side that is measured.
        const bool vertical = IsVerticalFaceValue(item);
        drag(grip(vertical ? DragState::Bottom : DragState::Right), vertical ? QPoint(0, item) : QPoint(item, 0));
    }
    ASSERT_TRUE(m_form->Measure.IsCalceFacePosition());
    for (int item = 1; item <= 9; ++item)
        EXPECT_EQ(m_form->Measure.Distances[static_cast<std::size_t>(item - 1)], 160.0f + static_cast<float>(item))
            << item;
    // The last item chosen stays current, and the eight before it are measured.
    for (int item = 1; item <= 9; ++item)
        EXPECT_EQ(mark(item), item == 9 ? MeasureMark::Current : MeasureMark::Measured) << item;
}

// Every drag state of the frame reaches the Ctrl rule as the same sides.
// ---- Placing from the keyboard and undoing ----

// Key presses go where a user's would: to the focused widget, which a click on the photo makes
// the photo view.
class Placing : public Measuring
{
protected:
    // The window must be active before keys can reach a focused widget. Zoom 1 keeps grips and key
    // steps in whole photo pixels.
    void SetUp() override
    {
        Measuring::SetUp();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form));
        zoomTo(1.0f);
    }

    void focusPhoto()
    {
        // A click near the view's corner gives the view keyboard focus. It stores the selected
        // marker unchanged, which, as the undo cases show, is not a history step.
        press({3, 3});
        release({3, 3});
        ASSERT_EQ(QApplication::focusWidget(), m_view);
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        // Keys go to whatever has focus, as a user's would, so a test that forgot focusPhoto fails
        // here rather than sending keys nowhere.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
    }
};

TEST_F(Placing, ArrowKeysStepTheSelectedMarkerAndStoreIt)
{
    const auto alt = Qt::AltModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // clang-format off
    const struct {
        int item;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        float dl, dt, dr, db;
    } cases[] = {
        {1, Qt::Key_Right, {}, 1, 0, 1, 0},
        {1, Qt::Key_Up, shift, 0, -10, 0, -10},
        {2, Qt::Key_Right, alt, 0, 0, 1, 0},
        {2, Qt::Key_Down, alt, 0, 0, 0, 0},  // across a width: nothing
        {3, Qt::Key_Left, alt | shift, -1, 0, 0, 0},
        {4, Qt::Key_Right, ctrl | alt, -1, 0, 1, 0},
        {5, Qt::Key_Right, ctrl | alt | shift, 1, 0, -1, 0},
        {6, Qt::Key_Down, alt, 0, 0, 0, 1},
        {7, Qt::Key_Up, alt | shift, 0, -1, 0, 0},
        {8, Qt::Key_Down, ctrl | alt, 0, -1, 0, 1},
        {9, Qt::Key_Left, shift, -10, 0, -10, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        // The focusing click stores the marker without moving it, so start is taken after it.
        focusPhoto();
        const SegmentRect start = m_form->Measure.Segments[static_cast<std::size_t>(c.item)];
        key(c.key, c.mods);
        // Both the stored slot and the marker must show the step, so a key stores at once without
        // any mouse release.
        const SegmentRect want{start.left + c.dl, start.top + c.dt, start.right + c.dr, start.bottom + c.db};
        ExpectRect(m_form->Measure.Segments[static_cast<std::size_t>(c.item)], want, "stored");
        ExpectRect(ToSegmentRect(marker(c.item).location()), want, "marker");
    }
}

TEST_F(Placing, WithoutAMarkerTheArrowKeysScrollTheViewAsBefore)
{
    // At zoom 4 the 400 x 300 photo is larger than the view, so the horizontal bar has room to
    // move.
    zoomTo(4.0f);
    focusPhoto();
    const int before = m_view->horizontalScrollBar()->value();
    key(Qt::Key_Right);
    EXPECT_GT(m_view->horizontalScrollBar()->value(), before);
    for (std::size_t slot = 0; slot < m_form->Measure.Segments.size(); ++slot)
        EXPECT_TRUE(IsZero(m_form->Measure.Segments[slot])) << slot;
}

// A sequence of user steps; after each, one item's slot and marker are compared with how they
// were after an earlier step (-1: before anything, no marker and a zero slot).
struct UndoStep
{
    // Choose uses `item` as the item to choose. Every other kind uses it only to name the item
    // checked afterwards.
    enum Kind { Choose, Key, DragBottomRight, Click, Undo, Redo, OpenPhoto } kind;
    int item = 0;     // Choose: the item; every step: the item checked afterwards
    // Indexes the snapshot taken after that step, counting steps from 0.
    int sameAs = -1;  // the step whose state the checked item is back in
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = {};
};

struct UndoCase
{
    const char* what;
    std::vector<UndoStep> steps;
};

class UndoSequences : public Placing, public ::testing::WithParamInterface<UndoCase>
{
};

TEST_P(UndoSequences, RestoreSlotAndMarkerTogether)
{
    using S = UndoStep;
    struct Seen
    {
        bool placed;
        SegmentRect rect;
    };
    // Index 0 of each snapshot is unused, so items index it directly.
    std::vector<std::vector<Seen>> seen;  // per step, per item 1..9
    // Takes a snapshot of all nine items. Whenever a marker exists, it also checks that the marker
    // sits exactly on its slot, so every step proves that the two move together.
    const auto look = [&] {
        std::vector<Seen> now(10);
        for (int item = 1; item <= 9; ++item) {
            PictureLayer* m = markerOf(item);
            now[static_cast<std::size_t>(item)] = {m != nullptr,
                                                   m_form->Measure.Segments[static_cast<std::size_t>(item)]};
            if (m != nullptr)
                ExpectRect(ToSegmentRect(m->location()), now[static_cast<std::size_t>(item)].rect, "marker = slot");
        }
        return now;
    };
    const std::vector<Seen> initial = look();
    int index = 0;
    for (const UndoStep& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index));
        switch (step.kind) {
        case S::Choose: choose(step.item); break;
        case S::Key:
            focusPhoto();
            key(step.key, step.mods);
            break;
        case S::DragBottomRight: drag(grip(DragState::BottomRight), {7, 5}); break;
        case S::Click: {
            const QPoint at = grip(DragState::Move);
            press(at);
            release(at);
            break;
        }
        case S::Undo:
            focusPhoto();
            key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case S::Redo:
            focusPhoto();
            // Even steps use Ctrl+Y and odd steps Ctrl+Shift+Z, so both redo keys get exercised
            // across the cases.
            key(index % 2 == 0 ? Qt::Key_Y : Qt::Key_Z,
                index % 2 == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case S::OpenPhoto: m_form->acFileOpenAccept(photoFile(300, 200, "other.bmp")); break;
        }
        seen.push_back(look());
        const Seen& got = seen.back()[static_cast<std::size_t>(step.item)];
        const Seen& want = step.sameAs < 0
            ? initial[static_cast<std::size_t>(step.item)]
            : seen[static_cast<std::size_t>(step.sameAs)][static_cast<std::size_t>(step.item)];
        EXPECT_EQ(got.placed, want.placed);
        ExpectRect(got.rect, want.rect, "slot");
        ++index;
    }
}

using S = UndoStep;
// In the first case, the third redo has nothing left, so the state stays at step 2. In "a new
// change drops", the redo after the new key must leave step 3's state.
const UndoCase UndoCases[] = {
    {"nudges undone and redone in order",
     {{S::Choose, 1, 0},
      {S::Key, 1, 1, Qt::Key_Right},
      {S::Key, 1, 2, Qt::Key_Down, Qt::ShiftModifier},
      {S::Undo, 1, 1},
      {S::Undo, 1, 0},
      {S::Redo, 1, 1},
      {S::Redo, 1, 2},
      {S::Redo, 1, 2}}},
    {"a first placement undone removes the marker, redone brings it back",
     {{S::Choose, 3, 0}, {S::Undo, 3, -1}, {S::Redo, 3, 0}, {S::Key, 3, 3, Qt::Key_Left}, {S::Undo, 3, 0}}},
    {"a drag and a nudge",
     {{S::Choose, 6, 0},
      {S::DragBottomRight, 6, 1},
      {S::Key, 6, 2, Qt::Key_Down, Qt::AltModifier},
      {S::Undo, 6, 1},
      {S::Undo, 6, 0},
      {S::Redo, 6, 1}}},
    {"a click without a drag is no step",
     {{S::Choose, 2, 0}, {S::Key, 2, 1, Qt::Key_Right}, {S::Click, 2, 1}, {S::Undo, 2, 0}}},
    {"a new change drops what could be redone",
     {{S::Choose, 1, 0}, {S::Key, 1, 1, Qt::Key_Right}, {S::Undo, 1, 0}, {S::Key, 1, 3, Qt::Key_Up}, {S::Redo, 1, 3}}},
    {"undo reaches a hidden item's marker",
     {{S::Choose, 4, 0},
      {S::Key, 4, 1, Qt::Key_Right},
      {S::Choose, 7, 2},
      {S::Undo, 7, -1},
      {S::Undo, 4, 0},
      {S::Redo, 4, 1}}},
    {"opening a photo clears the history",
     {{S::Choose, 5, 0}, {S::Key, 5, 1, Qt::Key_Right}, {S::OpenPhoto, 5, -1}, {S::Undo, 5, -1}, {S::Redo, 5, -1}}},
};

// Test names may hold only letters, digits and underscores. Every other character becomes '_', so
// "a drag and a nudge" becomes "a_drag_and_a_nudge".
INSTANTIATE_TEST_SUITE_P(DragsNudgesPlacementsReset, UndoSequences, ::testing::ValuesIn(UndoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& param) {
                             std::string name = param.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(Placing, UndoAndRedoSitInTheEditMenuAndFollowTheHistory)
{
    EXPECT_EQ(m_form->acUndo->text(), QStringLiteral("Undo"));
    EXPECT_EQ(m_form->acRedo->text(), QStringLiteral("Redo"));
    // The history starts empty. A first placement is one undoable step, and undoing it removes the
    // marker and enables Redo.
    EXPECT_FALSE(m_form->acUndo->isEnabled());
    choose(1);
    EXPECT_TRUE(m_form->acUndo->isEnabled());
    EXPECT_FALSE(m_form->acRedo->isEnabled());
    m_form->acUndo->trigger();
    EXPECT_TRUE(m_form->acRedo->isEnabled());
    EXPECT_EQ(markerOf(1), nullptr);
    // Pasting a photo clears the history too.
    m_form->acRedo->trigger();
    QApplication::clipboard()->setImage(QImage(LoadPictureFile(photoFile(200, 150))));
    // Pasting clears both undo and redo, yet item 1's marker, brought back by the redo, stays in
    // place.
    m_form->acEditPaste->trigger();
    EXPECT_FALSE(m_form->acUndo->isEnabled());
    EXPECT_FALSE(m_form->acRedo->isEnabled());
    EXPECT_NE(markerOf(1), nullptr);
}

TEST_F(Placing, TheAnalysisPanelFollowsEveryStore)
{
    // The panel's dock starts hidden, and its action shows it.
    EXPECT_TRUE(m_form->AnalysisDock->isHidden());
    m_form->acAnalysisPanel->trigger();
    ASSERT_TRUE(m_form->AnalysisDock->isVisible());
    choose(1);
    focusPhoto();
    const ScoreAnalysis& shown = m_form->AnalysisPanel->analysis();
    EXPECT_EQ(shown.state, ScoreAnalysis::State::Incomplete);
    // The panel lists the items still unmeasured by number.
    EXPECT_EQ(shown.missing, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    const float d1 = shown.distances[0];
    // Alt+Right widens item 1 by one pixel, and the panel shows the new distance straight away.
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(m_form->AnalysisPanel->analysis().distances[0], d1 + 1.0f);
    // Every item at its first place: items 6 and 8 share their rectangle, so D6 - E is zero.
    for (int item = 2; item <= 9; ++item)
        choose(item);
    // Every item is at its first placement here, so the analysis fails with the division message
    // instead of scoring.
    EXPECT_EQ(m_form->AnalysisPanel->analysis().state, ScoreAnalysis::State::Failed);
    EXPECT_EQ(m_form->AnalysisPanel->analysis().failure, "Floating point division by zero");
    // Item 8's lower edge (the base of the nose) raised by the keys: the figures appear, the
    // report's own.
    choose(8);
    focusPhoto();
    const float d8 = m_form->AnalysisPanel->analysis().distances[7];
    for (int step = 0; step < 30; ++step)
        key(Qt::Key_Up, Qt::AltModifier);
    const ScoreAnalysis scored = m_form->AnalysisPanel->analysis();
    EXPECT_EQ(scored.distances[7], d8 - 30.0f);
    ASSERT_EQ(scored.state, ScoreAnalysis::State::Scored);
    // ScoreMeasurement gets a copy, so the form's own set is never its argument. The panel's texts
    // must equal those of the report computed that way.
    MeasureSet copy = m_form->Measure;
    const TBeautyResult report = ScoreMeasurement(copy, TMainForm::localeDecimalSeparator());
    EXPECT_EQ(scored.result.BeautyText, report.BeautyText);
    EXPECT_EQ(scored.result.RankText, report.RankText);
    EXPECT_EQ(scored.result.PerText, report.PerText);
    // Undo reaches the panel too.
    key(Qt::Key_Z, Qt::ControlModifier);
    // The undo takes back the last of the thirty steps, so the shown distance moves off the scored
    // one.
    EXPECT_NE(m_form->AnalysisPanel->analysis().distances[7], scored.distances[7]);
}

// The loupe: shown from the press on a grip until the release, near the pointer, with the photo
// pixels around the dragged edge and the edge where the marker's side is; never for a move of the
// whole marker. The panel follows the drag before anything is stored.
TEST_F(Placing, TheLoupeAndThePanelFollowADragOfAGrip)
{
    // A photo whose every pixel differs from its neighbours, so a wrong span shows.
    QImage pattern(400, 300, QImage::Format_RGB32);
    // Red holds x mod 256, green y mod 256, and blue the high parts, which keeps every pixel
    // distinct. For example, (300, 10) gives (44, 10, 64) while (44, 10) gives (44, 10, 0).
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    const QString path = m_folder.filePath(QStringLiteral("pattern.bmp"));
    ASSERT_TRUE(pattern.save(path));
    m_form->acFileOpenAccept(path);
    zoomTo(1.0f);
    m_form->acAnalysisPanel->trigger();
    choose(1);
    const MarkerLoupe& loupe = *m_form->Loupe;
    EXPECT_TRUE(loupe.isHidden());

    const QPoint right = grip(DragState::Right);
    const float storedRight = m_form->Measure.Segments[1].right;
    press(right);
    EXPECT_TRUE(loupe.isVisible()) << "shown from the press";
    // Moves within one display frame: the loupe catches up at the frame's end, with the last one.
    const long long refreshes = loupe.refreshCount();
    for (const int dx : {2, 4, 7})
        moveTo(right + QPoint(dx, 3));
    QTRY_VERIFY_WITH_TIMEOUT(loupe.isCurrent(), 1000);
    EXPECT_LE(loupe.refreshCount() - refreshes, 3);
    ASSERT_TRUE(loupe.isVisible());
    const float edge = selected().location().right;
    // At zoom 1 the last move of 7 view pixels puts the dragged edge 7 photo pixels out. It is not
    // stored yet.
    ASSERT_EQ(edge, storedRight + 7.0f);
    ASSERT_TRUE(loupe.source().has_value());
    const viewgeo::PixelPoint source = *loupe.source();
    // The edge in the loupe, at 4 loupe pixels per photo pixel; no horizontal edge.
    ASSERT_TRUE(loupe.edges().x.has_value());
    // The edge sits at its distance from the loupe's first photo pixel times the zoom. For
    // example, an edge at 287 with the source at x 280 lies 28 loupe pixels in.
    EXPECT_EQ(*loupe.edges().x, (static_cast<double>(edge) - source.x) * viewgeo::LoupeZoom);
    EXPECT_FALSE(loupe.edges().y.has_value());
    EXPECT_GE(*loupe.edges().x, 0.0);
    EXPECT_LE(*loupe.edges().x, viewgeo::LoupeZoom * viewgeo::LoupeSpan);
    // The cells are the photo's own pixels there.
    for (int row = 0; row < viewgeo::LoupeSpan; row += 5)
        for (int column = 0; column < viewgeo::LoupeSpan; column += 5)
            EXPECT_EQ(loupe.cell(column, row), pattern.pixel(source.x + column, source.y + row))
                << column << "," << row;
    // Near the pointer, inside the view, not under the pointer.
    const QRect placed = loupe.geometry();
    EXPECT_TRUE(m_view->viewportRect().contains(placed));
    EXPECT_FALSE(placed.contains(right + QPoint(7, 3)));
    // The loupe must be placed within a few gaps and one loupe width of the pointer, without
    // covering the pointer.
    EXPECT_LE((placed.center() - (right + QPoint(7, 3))).manhattanLength(), 4 * viewgeo::LoupeGap + placed.width());

    // The panel shows the dragged width within a frame of the panel, before the release stores it.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->AnalysisPanel->analysis().distances[0],
                              selected().location().right - selected().location().left, 1000);
    EXPECT_EQ(m_form->Measure.Segments[1].right, storedRight) << "nothing stored before the release";

    release(right + QPoint(7, 3));
    EXPECT_TRUE(loupe.isHidden());
    EXPECT_EQ(m_form->Measure.Segments[1].right, storedRight + 7.0f);

    // Moving the whole marker shows no loupe.
    const QPoint middle = grip(DragState::Move);
    press(middle);
    moveTo(middle + QPoint(5, 5));
    EXPECT_TRUE(loupe.isHidden());
    release(middle + QPoint(5, 5));
}

// Each of the ten frame drag states must map to the marker drag of the same name.
TEST(MeasureDragStates, TheFrameStatesMapOneToOne)
{
    using D = MarkerDrag;
    // clang-format off
    const std::pair<DragState, MarkerDrag> pairs[] = {
        {DragState::None, D::None},         {DragState::Move, D::Move},
        {DragState::Left, D::Left},         {DragState::Top, D::Top},
        {DragState::Right, D::Right},       {DragState::Bottom, D::Bottom},
        {DragState::TopLeft, D::TopLeft},   {DragState::TopRight, D::TopRight},
        {DragState::BottomLeft, D::BottomLeft}, {DragState::BottomRight, D::BottomRight},
    };
    // clang-format on
    for (const auto& [state, drag] : pairs)
        EXPECT_EQ(ToMarkerDrag(state), drag) << static_cast<int>(state);
}

// The base fixture alone: the program is shown, but no photo is open.
class MeasuringWithoutPhoto : public ShownProgram
{
};

// Clicking an item without a photo shows the error window, in the default English text or the
// language table's entry. The item, the view's layers and the preview stay as they were.
TEST_F(MeasuringWithoutPhoto, ChoosingAnItemShowsTheTranslatedErrorAndChangesNothing)
{
    const int layers = m_form->Image->layerCount();
    const QPixmap preview = m_form->ImgPreview->pixmap();
    // clang-format off
    const struct { const char* what; const char* entry; QString expected; } cases[] = {
        {"no language file", nullptr, QStringLiteral("Please open the photo before you start taking the measurements.")},
        {"translated", "errorFileNotOpen=Open a photo first.", QStringLiteral("Open a photo first.")},
    };
    // clang-format on
    for (const auto& c : cases) {
        ClearLanguageTable();
        // A section index of -1 leaves the form without a language section, so the built-in text
        // is used.
        m_form->MainSectionIndex = -1;
        if (c.entry != nullptr) {
            m_form->MainSectionIndex = AddSection("TMainForm");
            ASSERT_TRUE(AddEntry(m_form->MainSectionIndex, c.entry));
        }
        m_windows.frmErrorMsg->hide();
        // Entry 4 is item 5.
        emit m_form->ToolPanelMeasure->item(Section, 4)->clicked();
        EXPECT_TRUE(m_windows.frmErrorMsg->isVisible()) << c.what;
        EXPECT_EQ(m_windows.frmErrorMsg->windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(m_windows.frmErrorMsg->message(), c.expected) << c.what;
        EXPECT_EQ(m_form->Measure.CurrentItem, 0);
        EXPECT_EQ(m_form->ToolPanelMeasure->itemImageIndex(Section, 4), static_cast<int>(MeasureMark::Untouched));
        EXPECT_EQ(m_form->Image->layerCount(), layers);
        EXPECT_EQ(m_form->ImgPreview->pixmap().toImage(), preview.toImage());
        // The error goes to the error window, not to the list that m_errors collects.
        EXPECT_TRUE(m_errors.shown.empty());
    }
    // The language table is cleared and the error window hidden again, so neither carries over to
    // the next test.
    ClearLanguageTable();
    m_form->MainSectionIndex = -1;
    m_windows.frmErrorMsg->hide();
}

// The program's pictures copied to a folder of their own, so that single ones can go missing.
class MeasuringWithMissingPictures : public Measuring
{
protected:
    // The photo is opened by the base SetUp while AppFolder still points at the program's own
    // folder. Only the pictures read later come from the copy.
    void SetUp() override
    {
        Measuring::SetUp();
        ASSERT_TRUE(QDir(m_pictures.path()).mkdir(QStringLiteral("pic")));
        const QDir source(QCoreApplication::applicationDirPath() + QStringLiteral("/pic"));
        for (const QString& name : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), m_pictures.filePath("pic/" + name)));
        // The trailing separator is kept, so the folder can be joined straight to "pic/...".
        m_form->AppFolder = QDir::toNativeSeparators(m_pictures.path() + "/").toStdString();
    }

    // Returns false if the file was already gone.
    bool remove(const char* name) { return QFile::remove(m_pictures.filePath(QStringLiteral("pic/") + name)); }

    QTemporaryDir m_pictures;
};

TEST_F(MeasuringWithMissingPictures, AMissingSampleChangesNothing)
{
    // Item 2 is chosen before the file goes, so there is a working state that must survive.
    choose(2);
    ASSERT_TRUE(remove("4.jpg"));
    const QImage preview = m_form->ImgPreview->pixmap().toImage();
    choose(4);
    // The missing sample is reported once, naming the file. Item 2 stays current and selected, its
    // marker stays shown, and the preview is unchanged.
    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_TRUE(m_errors.shown.front().contains(QStringLiteral("4.jpg"))) << qPrintable(m_errors.shown.front());
    EXPECT_EQ(m_form->Measure.CurrentItem, 2);
    EXPECT_EQ(mark(2), MeasureMark::Current);
    EXPECT_EQ(mark(4), MeasureMark::Untouched);
    EXPECT_EQ(markerCount(), 1);
    EXPECT_TRUE(marker(2).isVisible());
    EXPECT_EQ(m_form->SelectedMarker, markerOf(2));
    EXPECT_EQ(m_form->ImgPreview->pixmap().toImage(), preview);
}

// Item 7's guide picture is vline.jpg. Without it, item 7 becomes current but gets no marker and
// no stored slot.
TEST_F(MeasuringWithMissingPictures, AMissingGuideLeavesTheItemWithoutMarkerUntilChosenAgain)
{
    choose(1);
    const SegmentRect one = m_form->Measure.Segments[1];
    ASSERT_TRUE(remove("vline.jpg"));
    const int layers = m_view->layerCount();
    choose(7);
    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_TRUE(m_errors.shown.front().contains(QStringLiteral("vline.jpg"))) << qPrintable(m_errors.shown.front());
    EXPECT_EQ(m_form->Measure.CurrentItem, 7);
    EXPECT_EQ(mark(7), MeasureMark::Current);
    EXPECT_EQ(mark(1), MeasureMark::Measured);
    EXPECT_EQ(markerOf(7), nullptr);
    // The layer started for item 7 is removed again, so the count is what it was before the
    // choice.
    EXPECT_EQ(m_view->layerCount(), layers);  // the half-made layer is gone
    EXPECT_FALSE(marker(1).isVisible());
    EXPECT_TRUE(IsZero(m_form->Measure.Segments[7]));
    // Nothing is selected, so no release can store item 1's rectangle as item 7's.
    EXPECT_EQ(m_form->SelectedMarker, nullptr);
    // The release must find nothing selected, so item 1's rectangle cannot be stored as item 7's.
    press({30, 30});
    release({30, 30});
    EXPECT_TRUE(IsZero(m_form->Measure.Segments[7]));
    ExpectRect(m_form->Measure.Segments[1], one, "item 1 kept");

    // With the picture back, choosing item 7 again places its 160 pixel tall guide and selects it.
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + "/pic/vline.jpg", m_pictures.filePath("pic/vline.jpg")));
    choose(7);
    ASSERT_NE(markerOf(7), nullptr);
    EXPECT_EQ(m_form->Measure.Segments[7].bottom - m_form->Measure.Segments[7].top, 160.0f);
    EXPECT_EQ(m_form->SelectedMarker, markerOf(7));
}

}  // namespace
