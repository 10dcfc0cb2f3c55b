// Measuring on the photo: choosing a measure item, its guide marker and the resize frame. The rules
// are in measure/MarkerRules.h, the markers and the frame in measure/widget/MarkerSession.h.
#include "app/AnalysisPanel.h"
#include "app/MainForm.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QUndoStack>

#include <optional>
#include <utility>

#include "app/toolpanel/ToolPanel.h"
#include "lang/LanguageStore.h"
#include "measure/MarkerNudge.h"
#include "measure/MarkerRules.h"
#include "measure/widget/NudgeKeys.h"
#include "platform/core/Utf8Text.h"
#include "platform/gui/GuardedCall.h"
#include "score/ScoreAnalysis.h"
#include "view/decode/PictureFormats.h"
#include "view/widget/MarkerLoupe.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

// No separator is put between appFolder and "pic", so appFolder must already end with one: with
// "/opt/app/" and "a.png" the result is "/opt/app/pic/a.png".
QString PicturePath(const std::string& appFolder, const std::string& name)
{
    return QString::fromStdString(appFolder) + QStringLiteral("pic") + QDir::separator() + QString::fromStdString(name);
}

}  // namespace

void TMainForm::ToolPanelMeasureItemClick(QObject* Sender, int SectionIndex, int ItemIndex)
{
    Q_UNUSED(Sender);
    // The hand tool goes off at every click, even one that is then ignored.
    acHandTool->setChecked(false);
    // ItemIndex counts from 0 within the panel section; measure items count from 1, so index 0 is
    // item 1. Clicks in other sections or outside the item range do nothing more.
    if (SectionIndex != MeasureSectionIndex || ItemIndex < 0 || ItemIndex >= MeasureSet::ItemCount)
        return;
    if (Image->isEmpty()) {
        std::string message = "Please open the photo before you start taking the measurements.";
        TryTranslate(message, MainSectionIndex, "errorFileNotOpen");
        ShowError(message);
        return;
    }
    // A sample picture that cannot be loaded stops here: marks, item and markers stay.
    ImgPreview->setPixmap(
        QPixmap::fromImage(LoadPictureFile(PicturePath(AppFolder, SamplePictureName(ItemIndex + 1)))));
    // Reads the previous item from Measure.CurrentItem, so this has to come before StartMeasure
    // changes it.
    for (const MarkChange& change : MarksOnChoosing(ItemIndex, Measure.CurrentItem))
        ToolPanelMeasure->setItemImageIndex(MeasureSectionIndex, change.entry, static_cast<int>(change.mark));
    // The one-based item number that the rest of the measuring uses.
    StartMeasure(ItemIndex + 1);
}

void TMainForm::StartMeasure(int item)
{
    Measure.CurrentItem = item;
    // CurrentItem has to be set first: the marker search looks for the item stored there.
    const int index = FindSegmentMarker();
    // Item 0 only clears the current item. No marker is shown or created for it.
    if (item == 0)
        return;
    if (index >= 0) {
        // Chosen again: its marker reappears where it was left and takes the frame, so that the
        // next mouse-up stores this item's own rectangle.
        Markers.showMarker(index);
        SelectSegmentMarker(Markers.markerAt(index));
        return;
    }
    // Until the new marker exists nothing is selected: if its guide picture fails to load, no
    // other item's rectangle can reach this item's slot.
    SelectSegmentMarker(nullptr);
    // Taken before the marker exists, so undoing this step removes the new marker again.
    const SlotState before = slotState(item);
    // Reads Measure.CurrentItem for the guide picture and the tag. If it throws, the slot and the
    // undo history stay unchanged.
    const PictureLayer* marker = CreateSegmentMarker();
    // The slot starts with the new marker's initial rectangle, so the item counts as measured
    // right away.
    Measure.Segments[static_cast<std::size_t>(item)] = ToSegmentRect(marker->location());
    rememberSlotChange(item, before);
}

int TMainForm::FindSegmentMarker()
{
    return Markers.FindSegmentMarker(Measure.CurrentItem);
}

PictureLayer* TMainForm::CreateSegmentMarker()
{
    PictureLayer* marker = Markers.CreateSegmentMarker(PicturePath(AppFolder, GuidePictureName(Measure.CurrentItem)));
    connect(marker, &ViewLayer::mouseDown, this,
            [this, marker](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                platform::RunGuarded(m_errorDisplay, [&] { LayerMouseDown(marker, button, shift, x, y); });
            });
    SelectSegmentMarker(marker);
    // The tag holds the item number; markerOfItem and the marker search find a marker again by it.
    marker->setTag(Measure.CurrentItem);
    return marker;
}

void TMainForm::SelectSegmentMarker(PictureLayer* marker)
{
    const auto resizing = [this](::ResizeFrame* sender, const viewgeo::FloatRect& start, viewgeo::FloatRect& proposed,
                                 viewgeo::DragState state,
                                 Qt::KeyboardModifiers shift) { RBResizing(sender, start, proposed, state, shift); };
    // The hand tool goes off only when the call returns true and a real marker was passed;
    // clearing the selection with nullptr leaves the tool as it is.
    if (Markers.SelectSegmentMarker(marker, resizing) && marker != nullptr)
        acHandTool->setChecked(false);
}

void TMainForm::LayerMouseDown(ViewLayer* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Button);  // any button selects
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    // Presses on layers other than picture layers select nothing.
    if (auto* marker = qobject_cast<PictureLayer*>(Sender))
        SelectSegmentMarker(marker);
}

void TMainForm::RBResizing(::ResizeFrame* Sender, const viewgeo::FloatRect& OldLocation,
                           viewgeo::FloatRect& NewLocation, viewgeo::DragState State, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Sender);
    // The frame's proposed rectangle is rewritten in place: it is converted to segment units,
    // adjusted by CtrlSymmetricResize (told whether Ctrl is held), then converted back. The frame
    // uses the rewritten value.
    NewLocation = ToViewRect(CtrlSymmetricResize(ToSegmentRect(OldLocation), ToSegmentRect(NewLocation),
                                                 ToMarkerDrag(State), Shift.testFlag(Qt::ControlModifier)));
}

// ---- Placing from the keyboard and the undo history ----

namespace {

// One stored change of a slot. The change has already been made when the command is pushed, so
// its first redo does nothing.
class SlotCommand : public QUndoCommand
{
public:
    SlotCommand(TMainForm& form, const SlotEdit& edit)
        : m_form(form)
        , m_edit(edit)
    {}

    // Undo and later redos both go through applySlotState, which rebuilds the marker, the slot and
    // the panel from one stored state.
    void undo() override { m_form.applySlotState(m_edit.item, m_edit.before); }
    void redo() override
    {
        // QUndoStack::push calls redo at once; the change is already made by then, so only redos
        // after that first call apply the state.
        if (m_pushed)
            m_form.applySlotState(m_edit.item, m_edit.after);
        m_pushed = true;
    }

private:
    TMainForm& m_form;
    SlotEdit m_edit;
    bool m_pushed = false;
};

}  // namespace

void TMainForm::buildUndo()
{
    UndoStack = new QUndoStack(this);
    // The actions start disabled and are only switched on by the stack's canUndo/canRedo signals.
    // Each is also added to the window, so its shortcut works without a menu.
    const auto make = [this](const char* name, const char* caption, QList<QKeySequence> keys) {
        auto* action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("Category", QStringLiteral("Edit"));
        action->setShortcuts(keys);
        action->setEnabled(false);
        addAction(action);
        return action;
    };
    acUndo = make("acUndo", "Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    acRedo =
        make("acRedo", "Redo", {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(UndoStack, &QUndoStack::canUndoChanged, acUndo, &QAction::setEnabled);
    connect(UndoStack, &QUndoStack::canRedoChanged, acRedo, &QAction::setEnabled);
    platform::ConnectGuarded(acUndo, this, m_errorDisplay, [this] { UndoStack->undo(); });
    platform::ConnectGuarded(acRedo, this, m_errorDisplay, [this] { UndoStack->redo(); });
}

void TMainForm::buildAnalysisDock()
{
    AnalysisDock = new QDockWidget(QStringLiteral("Analysis"), this);
    AnalysisDock->setObjectName(QStringLiteral("AnalysisDock"));
    // The figures and the curve keep their size; a short window scrolls them.
    auto* scroller = new QScrollArea(AnalysisDock);
    scroller->setObjectName(QStringLiteral("AnalysisScroller"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    AnalysisPanel = new TAnalysisPanel(scroller);
    // With a minimum height equal to the size hint, the panel is never squeezed below it; the
    // scroll area scrolls instead.
    AnalysisPanel->setMinimumHeight(AnalysisPanel->sizeHint().height());
    scroller->setWidget(AnalysisPanel);
    AnalysisDock->setWidget(scroller);
    addDockWidget(Qt::RightDockWidgetArea, AnalysisDock);
    AnalysisDock->hide();  // the window looks as it always did until the user asks for it
    // The dock's own toggle action: its check mark follows the dock's visibility. The View menu
    // uses it, so buildMenus must run after this.
    acAnalysisPanel = AnalysisDock->toggleViewAction();
    acAnalysisPanel->setObjectName(QStringLiteral("acAnalysisPanel"));
    // refreshAnalysis does nothing while the dock is hidden, so the panel may be out of date; it
    // is refreshed each time the dock is shown again.
    connect(AnalysisDock, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown)
            platform::RunGuarded(m_errorDisplay, [this] { refreshAnalysis(); });
    });
}

void TMainForm::refreshAnalysis()
{
    if (AnalysisPanel == nullptr || AnalysisDock->isHidden())
        return;  // nothing to pay for while nobody looks
    // A full refresh now makes any pending timed refresh from a drag unnecessary.
    if (m_analysisFrame != nullptr)
        m_analysisFrame->stop();
    // A copy: the live rectangle shown during a drag never reaches the stored measurement.
    MeasureSet shown = Measure;
    const ::ResizeFrame* frame = ResizeFrame.data();
    const PictureLayer* marker = SelectedMarker.data();
    const int item = Measure.CurrentItem;
    // Only while the frame is being dragged, and for an item in 1..ItemCount, the selected
    // marker's current position replaces the stored rectangle. The panel then follows the drag
    // before the release stores it.
    if (frame != nullptr && marker != nullptr && frame->dragState() != viewgeo::DragState::None && item >= 1
        && item <= MeasureSet::ItemCount)
        shown.Segments[static_cast<std::size_t>(item)] = ToSegmentRect(marker->location());
    AnalysisPanel->setAnalysis(AnalyseMeasurement(shown, localeDecimalSeparator()));
}

void TMainForm::attachDragFeedback()
{
    Loupe = new MarkerLoupe(Image);
    m_analysisFrame = new QTimer(this);
    // Single-shot and started only when not already running, so during a drag the panel refreshes
    // at most once per AnalysisFrameMs.
    m_analysisFrame->setSingleShot(true);
    m_analysisFrame->setInterval(AnalysisFrameMs);
    connect(m_analysisFrame, &QTimer::timeout, this,
            [this] { platform::RunGuarded(m_errorDisplay, [this] { refreshAnalysis(); }); });
    // Both press and move feed the loupe, so it appears as soon as a frame handle is grabbed.
    const auto follow = [this](int x, int y) { platform::RunGuarded(m_errorDisplay, [&] { followMarkerDrag(x, y); }); };
    connect(Image, &TImgView32::mouseDown, this,
            [follow](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y, ViewLayer*) { follow(x, y); });
    connect(Image, &TImgView32::mouseMove, this,
            [follow](Qt::KeyboardModifiers, int x, int y, ViewLayer*) { follow(x, y); });
    // The release stores the marker, which refreshes the panel; the loupe goes.
    connect(Image, &TImgView32::mouseUp, Loupe, [this] { Loupe->end(); });
}

void TMainForm::followMarkerDrag(int x, int y)
{
    Loupe->follow(ResizeFrame.data(), QPoint(x, y));
    const ::ResizeFrame* frame = ResizeFrame.data();
    if (frame != nullptr && frame->dragState() != viewgeo::DragState::None && !AnalysisDock->isHidden()
        && !m_analysisFrame->isActive())
        m_analysisFrame->start();
}

void TMainForm::attachNudgeKeys()
{
    // If the nudge throws, taken stays false and the key is passed on after the error is shown.
    new NudgeKeyFilter(Image, [this](NudgeArrow arrow, NudgeModifiers keys) {
        bool taken = false;
        platform::RunGuarded(m_errorDisplay, [&] { taken = imageKeyNudge(arrow, keys); });
        return taken;
    });
}

void TMainForm::translateUndoCaptions()
{
    // The English key doubles as the default caption when the language file has no entry for it.
    for (auto [action, key] : {std::pair{acUndo, "Undo"}, std::pair{acRedo, "Redo"}}) {
        std::string caption = key;
        TryTranslate(caption, MainSectionIndex, key);
        action->setText(platform::FromUtf8(caption));
    }
    const auto text = [this](const char* key, const char* english) {
        std::string value = english;
        TryTranslate(value, MainSectionIndex, key);
        return platform::FromUtf8(value);
    };
    AnalysisDock->setWindowTitle(text("AnalysisPanel", "Analysis"));
    AnalysisPanel->setMissingCaption(text("AnalysisMissing", "Still to measure:"));
}

bool TMainForm::imageKeyNudge(NudgeArrow arrow, NudgeModifiers keys)
{
    PictureLayer* marker = SelectedMarker.data();
    // Returning false leaves the arrow key to the view, for example for scrolling.
    if (marker == nullptr || !marker->isVisible() || Measure.CurrentItem <= 0 || Image->isEmpty())
        return false;
    const std::optional<SegmentRect> moved =
        NudgeMarker(ToSegmentRect(marker->location()), Measure.CurrentItem, arrow, keys);
    // When NudgeMarker gives no new rectangle, the marker stays where it is, but the key still
    // counts as used. storeSelectedMarker then records nothing, because the slot is unchanged.
    if (moved)
        marker->setLocation(ToViewRect(*moved));
    storeSelectedMarker();
    return true;
}

void TMainForm::storeSelectedMarker()
{
    const PictureLayer* marker = SelectedMarker.data();
    if (marker == nullptr)
        return;
    const int item = Measure.CurrentItem;
    const SlotState before = slotState(item);
    Measure.Segments[static_cast<std::size_t>(item)] = ToSegmentRect(marker->location());
    rememberSlotChange(item, before);
}

void TMainForm::rememberSlotChange(int item, const SlotState& before)
{
    // Out-of-range items, such as item 0, leave both the undo history and the panel untouched.
    if (item < 1 || item > MeasureSet::ItemCount)
        return;
    // SlotEditOf gives nothing when before and after are equal, so unchanged slots never add an
    // empty undo step.
    if (const std::optional<SlotEdit> edit = SlotEditOf(item, before, slotState(item)))
        UndoStack->push(new SlotCommand(*this, *edit));
    refreshAnalysis();
}

SlotState TMainForm::slotState(int item) const
{
    // "Placed" means a marker with this item's tag exists in the view.
    return {markerOfItem(item) != nullptr, Measure.Segments[static_cast<std::size_t>(item)]};
}

PictureLayer* TMainForm::markerOfItem(int item) const
{
    PictureLayer* found = nullptr;
    // If several layers carry the tag, the last one in the view's list is returned. Item numbers
    // of 0 or below never match.
    for (ViewLayer* layer : Image->layers())
        if (layer->tag() == item && item > 0)
            if (auto* marker = qobject_cast<PictureLayer*>(layer))
                found = marker;
    return found;
}

void TMainForm::applySlotState(int item, const SlotState& state)
{
    PictureLayer* marker = markerOfItem(item);
    if (!state.placed) {
        if (marker != nullptr) {
            // The selection is cleared before the layer is deleted, so the frame is no longer
            // attached to it.
            if (marker == SelectedMarker.data())
                SelectSegmentMarker(nullptr);
            Image->deleteLayer(marker);
        }
    } else {
        if (marker == nullptr) {
            // Built like CreateSegmentMarker, but for the given item instead of
            // Measure.CurrentItem, and without selecting it.
            marker = Markers.CreateSegmentMarker(PicturePath(AppFolder, GuidePictureName(item)));
            connect(marker, &ViewLayer::mouseDown, this,
                    [this, marker](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                        platform::RunGuarded(m_errorDisplay, [&] { LayerMouseDown(marker, button, shift, x, y); });
                    });
            marker->setTag(item);
        }
        marker->setLocation(ToViewRect(state.rect));
        // Only the current item's marker shows, and it takes the frame.
        const bool current = item == Measure.CurrentItem;
        // Markers of other items stay hidden and ignore presses when undo or redo brings them
        // back.
        marker->setVisible(current);
        marker->setTakesPresses(current);
        if (current)
            SelectSegmentMarker(marker);
    }
    // The rectangle is written even when the marker is removed, so the slot holds exactly the
    // restored state.
    Measure.Segments[static_cast<std::size_t>(item)] = state.rect;
    Image->requestRepaint();
    refreshAnalysis();
}
