// Measuring on the photo: choosing a measure item, its guide marker and the resize frame. The rules
// are in measure/MarkerRules.h, the markers and the frame in measure/widget/MarkerSession.h.
#include "app/MainForm.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "app/toolpanel/ToolPanel.h"
#include "lang/LanguageStore.h"
#include "measure/MarkerRules.h"
#include "platform/gui/GuardedCall.h"
#include "view/decode/PictureFormats.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

QString picturePath(const std::string& appFolder, const std::string& name)
{
    return QString::fromStdString(appFolder) + QStringLiteral("pic") + QDir::separator() +
           QString::fromStdString(name);
}

} // namespace

void TMainForm::ToolPanelMeasureItemClick(QObject* Sender, int SectionIndex, int ItemIndex)
{
    Q_UNUSED(Sender);
    acHandTool->setChecked(false);
    if (SectionIndex != MeasureSectionIndex || ItemIndex < 0 || ItemIndex >= MeasureSet::ItemCount)
        return;
    if (Image->isEmpty()) {
        std::string message = "Please open the photo before you start taking the measurements.";
        TryTranslate(message, MainSectionIndex, "errorFileNotOpen");
        ShowError(message);
        return;
    }
    // A sample picture that cannot be loaded stops here: marks, item and markers stay.
    ImgPreview->setPixmap(QPixmap::fromImage(LoadPictureFile(picturePath(AppFolder, SamplePictureName(ItemIndex + 1)))));
    for (const MarkChange& change : MarksOnChoosing(ItemIndex, Measure.CurrentItem))
        ToolPanelMeasure->setItemImageIndex(MeasureSectionIndex, change.entry, static_cast<int>(change.mark));
    StartMeasure(ItemIndex + 1);
}

void TMainForm::StartMeasure(int item)
{
    Measure.CurrentItem = item;
    const int index = FindSegmentMarker();
    if (item == 0)
        return;
    if (index >= 0) {
        // Chosen again: its marker reappears where it was left and takes the frame, so that the
        // next mouse-up stores this item's own rectangle.
        Markers.ShowMarker(index);
        SelectSegmentMarker(Markers.MarkerAt(index));
        return;
    }
    // Until the new marker exists nothing is selected: if its guide picture fails to load, no
    // other item's rectangle can reach this item's slot.
    SelectSegmentMarker(nullptr);
    const PictureLayer* marker = CreateSegmentMarker();
    Measure.Segments[static_cast<std::size_t>(item)] = ToSegmentRect(marker->location());
}

int TMainForm::FindSegmentMarker()
{
    return Markers.FindSegmentMarker(Measure.CurrentItem);
}

PictureLayer* TMainForm::CreateSegmentMarker()
{
    PictureLayer* marker = Markers.CreateSegmentMarker(picturePath(AppFolder, GuidePictureName(Measure.CurrentItem)));
    connect(marker, &ViewLayer::mouseDown, this,
            [this, marker](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                platform::RunGuarded(m_errorDisplay, [&] { LayerMouseDown(marker, button, shift, x, y); });
            });
    SelectSegmentMarker(marker);
    marker->setTag(Measure.CurrentItem);
    return marker;
}

void TMainForm::SelectSegmentMarker(PictureLayer* Marker)
{
    const auto resizing = [this](::ResizeFrame* sender, const viewgeo::FloatRect& start, viewgeo::FloatRect& proposed,
                                 viewgeo::DragState state, Qt::KeyboardModifiers shift) {
        RBResizing(sender, start, proposed, state, shift);
    };
    if (Markers.SelectSegmentMarker(Marker, resizing) && Marker != nullptr)
        acHandTool->setChecked(false);
}

void TMainForm::LayerMouseDown(ViewLayer* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Button);  // any button selects
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    if (auto* marker = qobject_cast<PictureLayer*>(Sender))
        SelectSegmentMarker(marker);
}

void TMainForm::RBResizing(::ResizeFrame* Sender, const viewgeo::FloatRect& OldLocation,
                           viewgeo::FloatRect& NewLocation, viewgeo::DragState State, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    NewLocation = ToViewRect(CtrlSymmetricResize(ToSegmentRect(OldLocation), ToSegmentRect(NewLocation),
                                                 ToMarkerDrag(State), Shift.testFlag(Qt::ControlModifier)));
}
