// Loaded into the installed program with LD_PRELOAD, it drives the program the way a user would,
// through its own windows: it waits for the main window, opens a JPEG photo and a metafile through
// File > Open and its file dialog, and checks that each shows up in the photo view. Any message box
// on the way (a data file or the helper program not found, a picture not decoded) is a failure.
// It prints "probe: ok" or "probe: FAILED: <why>" and ends the program with 0 or 1.
//
// Needs ROVO_PROBE_DIR, a writable folder for the picture files it opens.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "PictureFixtures.h"

namespace {

constexpr QRgb PhotoColour = qRgb(200, 60, 40);
constexpr QRgb DrawingColour = qRgb(0, 0, 255);

struct Picture
{
    QString fileName;
    QByteArray bytes;
    QRgb colour;
};

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 16 && std::abs(qGreen(a) - qGreen(b)) <= 16
        && std::abs(qBlue(a) - qBlue(b)) <= 16;
}

QWidget* TopLevel(const char* objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName))
            return window;
    return nullptr;
}

class Probe : public QObject
{
public:
    explicit Probe(QString folder)
        : m_folder(std::move(folder))
    {
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(PhotoColour);
        m_pictures = {{QStringLiteral("photo.jpg"), EncodeJpeg(photo), PhotoColour},
                      {QStringLiteral("drawing.wmf"), MakeWmf(400, 300, DrawingColour), DrawingColour}};
        for (const Picture& picture : m_pictures) {
            QFile file(QDir(m_folder).filePath(picture.fileName));
            if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size()) {
                finish(QStringLiteral("cannot write %1").arg(file.fileName()));
                return;
            }
        }
        m_clock.start();
        connect(&m_poll, &QTimer::timeout, this, &Probe::step);
        m_poll.start(100);
    }

private:
    // One look at the program's state each tick; m_next says what is awaited.
    void step()
    {
        if (m_clock.elapsed() > 60000) {
            const QWidget* modal = QApplication::activeModalWidget();
            return finish(QStringLiteral("timed out waiting for %1 (open window: %2)")
                              .arg(m_waitingFor,
                                   modal != nullptr ? QString::fromLatin1(modal->metaObject()->className())
                                                    : QStringLiteral("none")));
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QString text = box->text();
            box->reject();
            return finish(QStringLiteral("message box while %1: %2").arg(m_waitingFor, text));
        }
        m_next();
    }

    void waitForMainWindow()
    {
        m_waitingFor = QStringLiteral("the main window to show");
        QWidget* form = TopLevel("MainForm");
        if (form == nullptr || !form->isVisible())
            return;
        // A few more ticks for its first show (the data files are read then) to finish.
        if (++m_settleTicks < 5)
            return;
        openNext(form);
    }

    void openNext(QWidget* form)
    {
        if (m_current == m_pictures.size())
            return finish({});
        auto* open = form->findChild<QAction*>(QStringLiteral("acFileOpen"));
        if (open == nullptr)
            return finish(QStringLiteral("no acFileOpen action"));
        const Picture& picture = m_pictures[m_current];
        m_waitingFor = QStringLiteral("the file dialog for %1").arg(picture.fileName);
        m_next = [this, form, picture] { answerDialog(form, picture); };
        QMetaObject::invokeMethod(open, &QAction::trigger, Qt::QueuedConnection);
    }

    // Chooses the file in the dialog and presses Open.
    void answerDialog(QWidget* form, const Picture& picture)
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // selectFile() leaves a focused file name box alone, and the dialog still holds the file
        // chosen last time while it reads the folder: press Open only once it names this file.
        const QString path = QDir(m_folder).filePath(picture.fileName);
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            box->clearFocus();
        dialog->selectFile(path);
        const QStringList chosen = dialog->selectedFiles();
        if (chosen.size() != 1 || QFileInfo(chosen.front()).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
            return;
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
        m_waitingFor = QStringLiteral("%1 to open").arg(picture.fileName);
        m_next = [this, form, picture] { checkShown(form, picture); };
    }

    void checkShown(QWidget* form, const Picture& picture)
    {
        if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr)
            return answerDialog(form, picture);  // not taken yet: once more
        if (QApplication::activeModalWidget() != nullptr)
            return;
        auto* view = form->findChild<QWidget*>(QStringLiteral("Image"));
        if (view == nullptr)
            return finish(QStringLiteral("no photo view"));
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        qint64 matching = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                matching += Near(shown.pixel(x, y), picture.colour) ? 1 : 0;
        const double share = shown.isNull() ? 0.0 : double(matching) / (double(shown.width()) * shown.height());
        if (share < 0.25)
            return finish(QStringLiteral("%1 is not in the photo view (%2 % of it has its colour)")
                              .arg(picture.fileName)
                              .arg(share * 100, 0, 'f', 1));
        std::printf("probe: %s shown (%.0f %% of the view)\n", qPrintable(picture.fileName), share * 100);
        ++m_current;
        openNext(form);
    }

    void finish(const QString& failure)
    {
        m_poll.stop();
        if (failure.isEmpty())
            std::printf("probe: ok\n");
        else
            std::printf("probe: FAILED: %s\n", qPrintable(failure));
        std::fflush(stdout);
        // Asked again until it takes: a message box during the first show runs before the
        // program's event loop has started, and an exit asked for then is not kept.
        const int code = failure.isEmpty() ? 0 : 1;
        m_poll.disconnect();
        connect(&m_poll, &QTimer::timeout, this, [code] { QCoreApplication::exit(code); });
        m_poll.start(100);
        QCoreApplication::exit(code);
    }

    QString m_folder;
    std::vector<Picture> m_pictures;
    std::size_t m_current = 0;
    QTimer m_poll;
    QElapsedTimer m_clock;
    int m_settleTicks = 0;
    QString m_waitingFor = QStringLiteral("the main window to show");
    std::function<void()> m_next = [this] { waitForMainWindow(); };
};

void StartProbe()
{
    // Only the program itself is driven: the helper programs it starts do not inherit the probe.
    qunsetenv("LD_PRELOAD");
    if (QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1) != QLatin1String("rovo-velora"))
        return;
    // Runs inside the application object's constructor: the probe starts with the event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            const QString folder = qEnvironmentVariable("ROVO_PROBE_DIR");
            if (folder.isEmpty()) {
                std::printf("probe: FAILED: ROVO_PROBE_DIR is not set\n");
                QCoreApplication::exit(1);
                return;
            }
            (new Probe(folder))->setParent(QCoreApplication::instance());  // lives as long as the program
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
