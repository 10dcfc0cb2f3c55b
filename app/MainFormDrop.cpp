// Picture files dragged from the file manager onto the main window open as the photo, as if
// chosen in the Open dialog. Only local files count; of several, the first picture is opened.
#include "app/MainForm.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMetaObject>

#include "import/FileDrop.h"
#include "platform/gui/GuardedCall.h"

namespace {

// Takes the drag events of the window they reach after its children had them.
class PhotoDropFilter : public QObject
{
public:
    explicit PhotoDropFilter(TMainForm* form)
        : QObject(form)
        , m_form(form)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_form)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedPictureFile(drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto file = DroppedPictureFile(drop->mimeData());
            if (!file) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // Opened once the drop is over, so the file manager is not kept waiting on the
            // decoding or on a failure's message box.
            QMetaObject::invokeMethod(
                m_form, [form = m_form, fileName = *file] { form->photoDropped(fileName); }, Qt::QueuedConnection);
            return true;
        }
        default: return false;
        }
    }

private:
    TMainForm* m_form;
};

}  // namespace

void TMainForm::acceptPhotoDrops()
{
    setAcceptDrops(true);
    installEventFilter(new PhotoDropFilter(this));
}

void TMainForm::photoDropped(const QString& fileName)
{
    // Decoded first, as from the Open dialog: a failure changes nothing and is shown.
    platform::RunGuarded(m_errorDisplay, [this, &fileName] { acFileOpenAccept(fileName); });
}
