// The photo commands of the main window: open, paste, copy, zoom, fit, the mouse wheel, the hand
// tool and the cross lines. The view arithmetic lives in view/geometry; these handlers only pick
// the view and call it.
#include "app/MainForm.h"

#include <QAction>
#include <QDir>
#include <QUndoStack>

#include "app/toolpanel/ToolPanel.h"
#include "import/ImportDlg.h"
#include "platform/gui/Clipboard.h"
#include "view/decode/PhotoBitmap.h"
#include "view/decode/PictureFormats.h"
#include "view/decode/PictureLimits.h"
#include "view/geometry/Zoom.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

constexpr int CrossLineTag = -1;

}  // namespace

TImgView32& TMainForm::activeView() const
{
    // The wizard's view while the wizard is the active window; the main view otherwise.
    if (isImportDlgActive() && m_importDlg->Image != nullptr)
        return *m_importDlg->Image;
    return *Image;
}

bool TMainForm::isImportDlgActive() const
{
    return m_importDlg != nullptr && m_importDlg->isActiveWindow();
}

void TMainForm::acFileOpenExecute()
{
    if (const auto fileName = OpenDialog.execute(this))
        acFileOpenAccept(*fileName);
}

void TMainForm::acFileOpenAccept(const QString& fileName)
{
    // Decoded before anything changes: a file that fails to load leaves the photo, the view and
    // the measurement as they were, and its message goes to the error display.
    QImage photo = LoadPictureFile(fileName);
    ResetMeasure();
    Image->setBitmap(photo);
    photo = QImage();  // the view holds the only copy
    acFitToScreenExecute();
}

void TMainForm::acEditPasteExecute()
{
    QImage picture = platform::ClipboardPicture();
    if (picture.isNull())
        return;  // nothing the photo can be made from: nothing happens
    CheckPictureSize(picture.width(), picture.height(), PhotoLimits);
    // The measurement stays: markers and slots keep their photo coordinates over the new photo.
    Image->setBitmap(ToPhotoBitmap(std::move(picture)));
    UndoStack->clear();  // the history belongs to the photo it was made on
}

void TMainForm::acEditCopyExecute()
{
    if (!Image->isEmpty())  // an empty photo leaves the clipboard as it is
        platform::SetClipboardPicture(Image->bitmap());
}

void TMainForm::acZoomInExecute()
{
    TImgView32& view = activeView();
    view.setScaleMode(TImgView32::smScale);
    view.setScale(viewgeo::ZoomInScale(view.scale()));
}

void TMainForm::acZoomOutExecute()
{
    TImgView32& view = activeView();
    view.setScaleMode(TImgView32::smScale);
    view.setScale(viewgeo::ZoomOutScale(view.scale()));
}

void TMainForm::acActualPixelsExecute()
{
    TImgView32& view = activeView();
    view.setScaleMode(TImgView32::smScale);
    view.setScale(viewgeo::ActualPixelsScale());
}

void TMainForm::acFitToScreenExecute()
{
    try {
        activeView().setScaleMode(TImgView32::smResize);
    } catch (...) {
        // Fitting never reports an error.
    }
    acHandTool->setChecked(false);
}

void TMainForm::ImgViewMouseWheelDown()
{
    // The wheel keeps the scale mode: in fit mode the new scale is only stored.
    Image->setScale(viewgeo::WheelTowardsUserScale(Image->scale()));
}

void TMainForm::ImgViewMouseWheelUp()
{
    Image->setScale(viewgeo::WheelAwayFromUserScale(Image->scale()));
}

void TMainForm::acHandToolExecute()
{
    // The action is checkable: its check mark has already been inverted when this runs.
}

void TMainForm::acCrossCursorExecute()
{
    // The check mark has already been inverted; the lines follow it.
    const bool shown = acCrossCursor->isChecked();
    for (PictureLayer* line : {CrossLayerH.data(), CrossLayerV.data()})
        if (line != nullptr)
            line->setVisible(shown);
}

void TMainForm::ImageMouseDown(TImgView32* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                               ViewLayer* Layer)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    Q_UNUSED(Layer);
    if (Button == Qt::LeftButton && acHandTool->isChecked()) {
        PanLast = QPoint(X, Y);
        Panning = true;
        activeView().setCursorShape(viewgeo::CursorShape::SizeAll);
    }
}

void TMainForm::ImageMouseMove(TImgView32* Sender, Qt::KeyboardModifiers Shift, int X, int Y, ViewLayer* Layer)
{
    Q_UNUSED(Shift);
    Q_UNUSED(Layer);
    if (Panning) {
        // The photo follows the mouse pixel for pixel; the view repaints at once.
        activeView().scrollBy(PanLast.x() - X, PanLast.y() - Y);
        PanLast = QPoint(X, Y);
    }
    if (Sender == Image && CrossLayerH != nullptr && CrossLayerV != nullptr && !isImportDlgActive()) {
        const auto x = static_cast<float>(X), y = static_cast<float>(Y);
        CrossLayerV->setLocation({x, 0.0f, x + 1.0f, static_cast<float>(Image->height())});
        CrossLayerH->setLocation({0.0f, y, static_cast<float>(Image->width()), y + 1.0f});
    }
}

void TMainForm::ImageMouseUp(TImgView32* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                             ViewLayer* Layer)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    Q_UNUSED(Layer);
    if (Button == Qt::LeftButton) {
        Panning = false;
        activeView().setCursorShape(viewgeo::CursorShape::Default);
    }
    // Every release over either view stores the selected marker's rectangle, in photo pixels.
    storeSelectedMarker();
}

void TMainForm::CreateCrossCursor()
{
    const QString path =
        QString::fromStdString(AppFolder) + QStringLiteral("pic") + QDir::separator() + QStringLiteral("cross.bmp");
    // Loaded before the layers exist: without its picture the program goes on without cross
    // lines, and the next show of the window tries again.
    const QImage picture = LoadPictureFile(path);
    for (QPointer<PictureLayer>* line : {&CrossLayerH, &CrossLayerV}) {
        auto* layer = new PictureLayer(Image);
        layer->setPicture(picture);
        layer->setSpace(viewgeo::LayerSpace::View);  // one screen pixel thick at every scale
        layer->setLocation({0.0f, 0.0f, 0.0f, 0.0f});
        layer->setTag(CrossLineTag);
        // A line under the mouse must never take a press meant for the photo or a marker.
        layer->setTakesPresses(false);
        layer->setVisible(acCrossCursor->isChecked());
        *line = layer;
    }
}

void TMainForm::ResetMeasure()
{
    // Every segment marker (tag > 0) goes; the cross lines (tag -1) and the resize frame (tag 0)
    // stay, the frame attached to nothing.
    SelectSegmentMarker(nullptr);
    const QList<ViewLayer*> layers = Image->layers();
    for (ViewLayer* layer : layers)
        if (layer->tag() > 0)
            Image->deleteLayer(layer);
    for (int entry = 0; entry < MeasureSet::ItemCount; ++entry)
        ToolPanelMeasure->setItemImageIndex(MeasureSectionIndex, entry, 0);
    Measure.ResetMeasure();
    UndoStack->clear();
    refreshAnalysis();
}
