// The photo commands of the main window, driven as a user would: actions, wheel notches and mouse
// events on the real views.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "app/toolpanel/ToolPanel.h"
#include "import/ImportDlg.h"
#include "platform/gui/GuardedCall.h"
#include "tests/app/AppTestSupport.h"
#include "view/decode/PictureError.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

#include "PictureFixtures.h"

namespace {

// The fixture builds on ShownProgram, which supplies m_form and m_errors. It adds a temporary
// folder for the files each test writes and a pointer to the main image view.
class PhotoCommands : public ShownProgram
{
protected:
    void SetUp() override
    {
        ShownProgram::SetUp();
        // Creating the temporary folder can fail, and every file helper writes into it.
        ASSERT_TRUE(m_folder.isValid());
        // This must follow ShownProgram::SetUp, because that call creates m_form.
        m_view = m_form->Image;
    }

    // Writes a photo file of the given size and returns its path.
    QString photoFile(int width, int height, const char* name = "photo.bmp", QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        // QImage::save picks the format from the suffix, so the default name gives a BMP file.
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Writes the bytes exactly as given, so a test can give a file any name and any content,
    // including content that no decoder accepts.
    QString brokenFile(const char* name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The QFile is closed by its destructor as the function returns, so the bytes are on disk
        // before the caller opens the path.
        return path;
    }

    // Each notch is a separate event with an angle delta of 120, one standard notch; a positive
    // count sends -120. For example, wheel(-16) sends 16 events of +120.
    void wheel(int notches)  // > 0: towards the user
    {
        for (int i = 0; i < std::abs(notches); ++i) {
            const QPoint at(50, 50);
            // The global position is mapped from the same viewport point, so both positions in the
            // event agree.
            QWheelEvent event(at, m_view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_view->viewport(), &event);
        }
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers the event synchronously to the viewport, the widget of the scroll
        // area that receives mouse input, so its effect can be checked on the next line.
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }

    void fillMeasurement()
    {
        // Items 1 to 9 get right edges 31 to 39, item 4 becomes current, and row 3 of the measure
        // section gets image 2; tests compare against these values, for example Segments[9].right
        // == 39.
        for (int item = 1; item <= 9; ++item)
            m_form->Measure.Segments[static_cast<std::size_t>(item)] = {1.0f, 2.0f, 30.0f + static_cast<float>(item),
                                                                        40.0f};
        m_form->Measure.CurrentItem = 4;
        m_form->ToolPanelMeasure->setItemImageIndex(TMainForm::MeasureSectionIndex, 3, 2);
    }

    // A photo saved as JPEG, baseline or progressive (libjpeg's standard progressive script).
    static QByteArray jpegPhoto(bool progressive)
    {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        JpegOptions options;
        options.progressive = progressive;
        return EncodeJpeg(image, options);
    }

    // The file up to its second scan: a progressive file with only its first scan.
    static QByteArray firstScanOnly(const QByteArray& jpeg)
    {
        const qsizetype first = jpeg.indexOf("\xFF\xDA");
        // The second search starts two bytes after the first 0xFF 0xDA start-of-scan marker, so it
        // skips that marker itself.
        return jpeg.left(jpeg.indexOf("\xFF\xDA", first + 2));
    }

    bool measurementIsEmpty() const
    {
        // The result is true only when every segment is all zeros and no item is current.
        for (const SegmentRect& s : m_form->Measure.Segments)
            if (s.left != 0 || s.top != 0 || s.right != 0 || s.bottom != 0)
                return false;
        return m_form->Measure.CurrentItem == 0;
    }

    QTemporaryDir m_folder;
    TImgView32* m_view = nullptr;
};

TEST_F(PhotoCommands, ZoomOutSequenceReachesTheFloorAndZoomInStepsBackFromIt)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    // Each Zoom Out takes 0.2 from 1.0, and float rounding gives 0.40000004 and 0.20000003; the
    // step after that would go below 0.001, so the scale is held at 0.001.
    const float expected[] = {0.8f, 0.6f, 0.40000004f, 0.20000003f, 0.001f};
    for (float scale : expected) {
        m_form->acZoomOut->trigger();
        EXPECT_EQ(m_view->scale(), scale);
        EXPECT_EQ(m_view->scaleMode(), TImgView32::smScale);
    }
    EXPECT_LE(m_view->photoRect().width(), 1);  // the photo shrinks to a dot
    m_form->acZoomIn->trigger();
    // From the 0.001 floor, one Zoom In adds 0.2, which gives 0.201.
    EXPECT_NEAR(m_view->scale(), 0.201f, 1e-6f);
    m_form->acActualPixels->trigger();
    EXPECT_EQ(m_view->scale(), 1.0f);
    for (int i = 0; i < 5; ++i)
        m_form->acZoomIn->trigger();
    // Five steps of 0.2 from 1.0 reach 2.0, within float tolerance.
    EXPECT_NEAR(m_view->scale(), 2.0f, 1e-6f);
}

TEST_F(PhotoCommands, WheelZoomsBetweenItsLimits)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    m_form->acActualPixels->trigger();
    // Starting at 1.0, 31 notches towards the user stay below 20.0, the 32nd reaches 20.0, and any
    // further notch leaves the scale at 20.0.
    wheel(31);
    EXPECT_LT(m_view->scale(), 20.0f);
    wheel(1);
    EXPECT_EQ(m_view->scale(), 20.0f);
    wheel(1);
    EXPECT_EQ(m_view->scale(), 20.0f);

    m_form->acActualPixels->trigger();
    // Starting at 1.0, 16 notches away stay above 0.2 and one more lands exactly on 0.2, a higher
    // floor for the wheel than the 0.001 floor of Zoom Out.
    wheel(-16);
    EXPECT_GT(m_view->scale(), 0.2f);
    wheel(-1);
    EXPECT_EQ(m_view->scale(), 0.2f);
}

TEST_F(PhotoCommands, WheelInFitModeOnlyStoresTheScale)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    const QRect fitted = m_view->photoRect();
    wheel(3);
    EXPECT_EQ(m_view->scaleMode(), TImgView32::smResize);
    EXPECT_EQ(m_view->photoRect(), fitted);  // nothing changes on screen
    // Zoom In leaves fit mode and adds 0.2 to the value the wheel stored, so 1.531 is 0.2 above
    // the scale left by the three notches.
    m_form->acZoomIn->trigger();
    EXPECT_NEAR(m_view->scale(), 1.531f, 1e-6f);
    // The drawn width follows the new scale: 300 photo pixels times the scale, rounded.
    EXPECT_EQ(m_view->photoRect().width(), qRound(300 * m_view->scale()));
}

TEST_F(PhotoCommands, OpenFitsTheWholePhotoCentred)
{
    // The hand tool is checked before opening, to show that opening a file unchecks it.
    m_form->acHandTool->setChecked(true);
    m_form->acFileOpenAccept(photoFile(300, 200));
    const QRect viewport = m_view->viewportRect();
    const QRect photo = m_view->photoRect();
    EXPECT_EQ(m_view->scaleMode(), TImgView32::smResize);
    EXPECT_FALSE(m_form->acHandTool->isChecked());
    // The wider side fills the view; the other is centred.
    if (photo.width() == viewport.width())
        EXPECT_EQ(photo.top(), (viewport.height() - photo.height()) / 2);
    else
        EXPECT_EQ(photo.left(), (viewport.width() - photo.width()) / 2);
    EXPECT_TRUE(viewport.contains(photo));
}

TEST_F(PhotoCommands, SmallPhotoAtActualPixelsIsCentredWithoutScrollBars)
{
    // A 100 by 80 photo at scale 1.0 fits inside the viewport, so no scroll bar appears and
    // integer division centres the photo.
    m_form->acFileOpenAccept(photoFile(100, 80));
    m_form->acActualPixels->trigger();
    const QRect viewport = m_view->viewportRect();
    EXPECT_EQ(m_view->photoRect(), QRect((viewport.width() - 100) / 2, (viewport.height() - 80) / 2, 100, 80));
    EXPECT_FALSE(m_view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(m_view->verticalScrollBar()->isVisible());
}

TEST_F(PhotoCommands, OpenResetsTheMeasurementAndKeepsTheCrossLines)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    fillMeasurement();
    // The marker layer has tag 5. After the next open no layer may have a tag above 0, while the
    // cross lines, which are tagged -1, must remain.
    auto* marker = new PictureLayer(m_view);
    marker->setTag(5);
    m_form->acFileOpenAccept(photoFile(640, 480, "second.bmp"));
    EXPECT_TRUE(measurementIsEmpty());
    EXPECT_EQ(m_form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3), 0);
    for (ViewLayer* layer : m_view->layers())
        EXPECT_LE(layer->tag(), 0);
    EXPECT_NE(m_form->CrossLayerH, nullptr);
    EXPECT_NE(m_form->CrossLayerV, nullptr);
    EXPECT_EQ(m_view->bitmap().size(), QSize(640, 480));
}

// Opening a file that fails to load changes nothing but shows the failure.
TEST_F(PhotoCommands, FailedOpenKeepsPhotoViewAndMeasurement)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    m_form->acZoomIn->trigger();
    fillMeasurement();
    // This snapshot lets each failed open be checked against the measurement as it was before.
    const std::vector<SegmentRect> before = m_form->Measure.Segments;
    const QImage photo = m_view->bitmap();

    // The cases are a JPEG header followed by text, an unknown suffix, a baseline JPEG cut in
    // half, a progressive JPEG holding only its first scan, a file that does not exist, and a
    // missing file with a non-Latin name.
    const QString failures[] = {
        brokenFile("broken.jpg", QByteArray("\xff\xd8\xff\xe0") + "not really a jpeg"),
        brokenFile("picture.xyz", "whatever"),
        brokenFile("cut.jpg", jpegPhoto(false).left(jpegPhoto(false).size() / 2)),
        brokenFile("first-scan.jpg", firstScanOnly(jpegPhoto(true))),
        m_folder.filePath(QStringLiteral("missing.bmp")),
        m_folder.filePath(QStringLiteral("\u0444\u043E\u0442\u043E \u00D7 2.bmp")),
    };
    for (const QString& file : failures) {
        // Clearing the list per file makes the size check count only the message for this file.
        m_errors.shown.clear();
        // RunGuarded returns false when the call fails, and it adds exactly one message to
        // m_errors.shown.
        EXPECT_FALSE(platform::RunGuarded(m_errors, [&] { m_form->acFileOpenAccept(file); })) << qPrintable(file);
        ASSERT_EQ(m_errors.shown.size(), 1u);
        EXPECT_FALSE(m_errors.shown.front().isEmpty());
        EXPECT_EQ(m_view->bitmap(), photo);
        EXPECT_EQ(m_view->scaleMode(), TImgView32::smScale);
        // The zoom set earlier, 1.0 + 0.2 = 1.2 in scale mode, must survive every failure.
        EXPECT_EQ(m_view->scale(), 1.2f);
        EXPECT_EQ(m_form->Measure.CurrentItem, 4);
        EXPECT_EQ(m_form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3), 2);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(m_form->Measure.Segments[i].right, before[i].right);
    }
    // The name comes back whole, through the failure's UTF-8 text, in the message shown.
    EXPECT_TRUE(m_errors.shown.front().contains(QStringLiteral("\u0444\u043E\u0442\u043E \u00D7 2.bmp")))
        << qPrintable(m_errors.shown.front());
}

// A JPEG that lacks only its end marker, or has bytes after it, still holds every row: it opens.
TEST_F(PhotoCommands, JpegWithoutItsEndMarkerOpens)
{
    for (const bool progressive : {false, true}) {
        const QByteArray intact = jpegPhoto(progressive);
        // chopped(2) removes the final two bytes, the FF D9 end-of-image marker of a JPEG; the
        // second file instead keeps the marker and adds text after it.
        const QString files[] = {brokenFile("no-end.jpg", intact.chopped(2)),
                                 brokenFile("trailing.jpg", intact + "appended by a transfer")};
        for (const QString& file : files) {
            // A 40 by 30 photo is opened first, so a 160 by 120 size afterwards shows that the
            // JPEG replaced it.
            m_form->acFileOpenAccept(photoFile(40, 30));
            EXPECT_TRUE(platform::RunGuarded(m_errors, [&] { m_form->acFileOpenAccept(file); }));
            EXPECT_TRUE(m_errors.shown.empty()) << qPrintable(m_errors.shown.front());
            EXPECT_EQ(m_view->bitmap().size(), QSize(160, 120));
        }
    }
}

TEST_F(PhotoCommands, PasteReplacesOnlyThePhoto)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    // Zooming out to 0.8 first shows that pasting keeps the scale and the scale mode.
    m_form->acZoomOut->trigger();
    fillMeasurement();
    QImage picture(50, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);

    m_form->acEditPaste->trigger();
    EXPECT_EQ(m_view->bitmap().size(), QSize(50, 40));
    // The ARGB32 clipboard picture is stored as RGB32.
    EXPECT_EQ(m_view->bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(m_view->scale(), 0.8f);
    EXPECT_EQ(m_view->scaleMode(), TImgView32::smScale);
    EXPECT_EQ(m_form->Measure.CurrentItem, 4);
    // The value 39 is 30 + 9 from fillMeasurement, so the paste left the segments untouched.
    EXPECT_EQ(m_form->Measure.Segments[9].right, 39.0f);

    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    // With only text on the clipboard, Paste changes nothing and shows no error.
    m_form->acEditPaste->trigger();  // nothing to paste: nothing happens
    EXPECT_EQ(m_view->bitmap().size(), QSize(50, 40));
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(PhotoCommands, CopyPutsThePhotoWithoutLayersOnTheClipboard)
{
    // A plain blue fill lets a single centre pixel prove the copy held the photo's pixels.
    m_form->acFileOpenAccept(photoFile(30, 20, "copy.bmp", Qt::blue));
    m_form->acEditCopy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(30, 20));
    EXPECT_EQ(copied.pixel(15, 10), QColor(Qt::blue).rgb());
}

TEST_F(PhotoCommands, ZoomActsOnTheWizardViewWhileTheWizardIsActive)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    TfrmImportDlg* wizard = m_form->frmImportDlg();
    wizard->Image->setBitmap(m_view->bitmap());
    wizard->show();
    // Zoom actions act on the view of the active window, so the wizard has to become active before
    // the action is triggered.
    QApplication::setActiveWindow(wizard);
    ASSERT_TRUE(wizard->isActiveWindow());
    const float mainScale = m_view->scale();

    m_form->acZoomIn->trigger();
    EXPECT_EQ(wizard->Image->scale(), 1.2f);
    EXPECT_EQ(m_view->scale(), mainScale);
    // The main view keeps its fitted scale and stays in smResize while the wizard takes the zoom.
    EXPECT_EQ(m_view->scaleMode(), TImgView32::smResize);

    wizard->hide();
    QApplication::setActiveWindow(m_form);
    // Once the main window is active again, the same action zooms the main view to 1.2 and the
    // wizard keeps its own 1.2.
    m_form->acZoomIn->trigger();
    EXPECT_EQ(m_view->scale(), 1.2f);
    EXPECT_EQ(wizard->Image->scale(), 1.2f);
}

TEST_F(PhotoCommands, HandToolDragsTheLargePhotoPixelForPixel)
{
    // At actual pixels a 2000 by 1500 photo is larger than the viewport, so there is room to
    // scroll.
    m_form->acFileOpenAccept(photoFile(2000, 1500));
    m_form->acActualPixels->trigger();
    const QPoint start = m_view->scrollPosition();
    m_form->acHandTool->trigger();
    ASSERT_TRUE(m_form->acHandTool->isChecked());

    mouse(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(m_form->Panning);
    mouse(QEvent::MouseMove, {170, 150}, Qt::NoButton, Qt::LeftButton);
    // The mouse moved by (-30, -50); the view scrolls by (30, 50), the opposite way, one photo
    // pixel per screen pixel at scale 1.0.
    EXPECT_EQ(m_view->scrollPosition(), start + QPoint(30, 50));
    mouse(QEvent::MouseButtonRelease, {170, 150}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(m_form->Panning);
    // After the release, a move with no button held must not scroll.
    mouse(QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(m_view->scrollPosition(), start + QPoint(30, 50));
}

TEST_F(PhotoCommands, HandToolMovesNothingInAPhotoThatFits)
{
    m_form->acFileOpenAccept(photoFile(300, 200));
    m_form->acHandTool->trigger();
    const QRect before = m_view->photoRect();
    // The photo fits in the view, so there is nothing to scroll and the drag leaves the photo
    // rectangle as it was.
    mouse(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {120, 90}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_view->photoRect(), before);
}

TEST_F(PhotoCommands, CrossLinesFollowTheMouseAlsoWhileHidden)
{
    PictureLayer* horizontal = m_form->CrossLayerH.data();
    PictureLayer* vertical = m_form->CrossLayerV.data();
    ASSERT_TRUE(horizontal != nullptr && vertical != nullptr);
    // The cross lines exist before any photo is opened, carry tag -1 and start visible.
    EXPECT_EQ(horizontal->tag(), -1);
    EXPECT_TRUE(vertical->isVisible());

    mouse(QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::NoButton);
    // The vertical line is one pixel wide at the mouse x and spans the view's full height; the
    // horizontal line sits at the mouse y and spans the full width.
    const auto h = static_cast<float>(m_view->height()), w = static_cast<float>(m_view->width());
    const viewgeo::FloatRect v = vertical->location();
    EXPECT_EQ(v.left, 120.0f);
    EXPECT_EQ(v.right, 121.0f);
    EXPECT_EQ(v.top, 0.0f);
    EXPECT_EQ(v.bottom, h);
    EXPECT_EQ(horizontal->location().top, 90.0f);
    EXPECT_EQ(horizontal->location().right, w);

    m_form->acCrossCursor->trigger();
    EXPECT_FALSE(horizontal->isVisible());
    EXPECT_FALSE(vertical->isVisible());
    // The move happens while the lines are hidden, yet their position still updates, so they show
    // at x = 60 once made visible again.
    mouse(QEvent::MouseMove, {60, 70}, Qt::NoButton, Qt::NoButton);
    m_form->acCrossCursor->trigger();
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_EQ(vertical->location().left, 60.0f);
}

TEST_F(PhotoCommands, ShowingAgainKeepsOnePairOfCrossLines)
{
    const int layers = m_view->layerCount();
    // Calling FormShow twice must not add a second pair of cross lines.
    m_form->FormShow();
    m_form->FormShow();
    EXPECT_EQ(m_view->layerCount(), layers);
}

TEST_F(PhotoCommands, ZoomKeysOfEveryViewer)
{
    const auto has = [](QAction* action, QKeySequence key) { return action->shortcuts().contains(key); };
    // Ctrl+= is expected besides the platform ZoomIn key.
    EXPECT_TRUE(has(m_form->acZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    EXPECT_TRUE(has(m_form->acZoomIn, QKeySequence(QKeySequence::ZoomIn)));
    EXPECT_TRUE(has(m_form->acZoomOut, QKeySequence(QKeySequence::ZoomOut)));
    EXPECT_TRUE(has(m_form->acActualPixels, QKeySequence(Qt::CTRL | Qt::Key_0)));
}

}  // namespace
