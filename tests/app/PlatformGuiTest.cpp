// The adapters over the windowing system: window arithmetic, guarded handlers, message boxes.
#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <stdexcept>

#include "AppTestSupport.h"
#include "app/Startup.h"
#include "platform/gui/GuardedCall.h"
#include "platform/gui/MessageBoxes.h"
#include "platform/gui/WindowPlacement.h"

namespace {

// Checks the thin adapters the program puts between its own code and the windowing toolkit, each
// case table fed straight to the function under test. ClientSizeForOuter takes a frame's margins
// off an outer size, and CentredTopLeft centres a window over an area while keeping its top-left
// corner inside that area. RunGuarded and ConnectGuarded catch whatever a handler throws, pass its
// text to an ErrorDisplay and report false, so a failing command neither ends the program nor
// breaks its action. The message-box factories are checked for text, title, icon, buttons and
// modality.
struct ClientCase
{
    QSize outer;
    QMargins frame;
    QSize client;
};

// Margins are left, top, right, bottom: 716 less 8 and 8 gives 700, and 525 less 31 and 8 gives
// 486. A 10 by 10 window would come out as -6 by -29 and is held at zero.
TEST(WindowPlacement, ClientSizeIsTheOuterSizeLessTheFrame)
{
    // clang-format off
    const ClientCase cases[] = {
        {{716, 525}, {0, 0, 0, 0}, {716, 525}},     // no frame reported
        {{716, 525}, {8, 31, 8, 8}, {700, 486}},    // a typical framed window
        {{716, 525}, {2, 2, 2, 2}, {712, 521}},
        {{10, 10}, {8, 31, 8, 8}, {0, 0}},          // never negative
    };
    // clang-format on
    for (const ClientCase& c : cases)
        EXPECT_EQ(platform::ClientSizeForOuter(c.outer, c.frame), c.client);
}

struct CentreCase
{
    QRect area;
    QSize outer;
    QPoint topLeft;
};

// Each coordinate is the area's start plus half the spare room, rounded down: 0 + (1280 - 716) / 2
// = 282, and (900 - 525) / 2 = 187.5 gives 187. When the window is larger than the area the spare
// room is negative and the area's corner is kept. In the too-wide case x therefore stays 200,
// while y is still 100 + (200 - 100) / 2 = 150.
TEST(WindowPlacement, CentresOverTheAreaAndKeepsTheTitleBarInside)
{
    // clang-format off
    const CentreCase cases[] = {
        {{0, 0, 1280, 900}, {716, 525}, {282, 187}},
        {{100, 50, 716, 525}, {263, 150}, {326, 237}},
        {{0, 0, 101, 101}, {50, 50}, {25, 25}},            // odd differences round towards the top-left
        {{-1280, 0, 1280, 1024}, {716, 525}, {-998, 249}},  // a screen left of the primary one
        {{0, 0, 640, 480}, {716, 525}, {0, 0}},            // larger than the area: top-left stays inside
        {{200, 100, 300, 200}, {400, 100}, {200, 150}},    // too wide only
    };
    // clang-format on
    for (const CentreCase& c : cases)
        EXPECT_EQ(platform::CentredTopLeft(c.area, c.outer), c.topLeft) << c.area.x() << "," << c.area.y();
}

TEST(RunGuarded, ShowsTheTextOfAnEscapingFailureAndGoesOn)
{
    RecordingErrorDisplay display;
    int ran = 0;
    // A handler that returns normally yields true and adds nothing to the display.
    EXPECT_TRUE(platform::RunGuarded(display, [&] { ++ran; }));
    EXPECT_FALSE(platform::RunGuarded(display, [] { throw std::domain_error("Floating point division by zero"); }));
    // An exception not derived from std::exception has no text, so the fixed non-empty fallback
    // from UnknownFailureText is shown instead.
    EXPECT_FALSE(platform::RunGuarded(display, [] { throw 42; }));
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(display.shown.size(), 2u);
    EXPECT_EQ(display.shown[0], QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(display.shown[1], platform::UnknownFailureText());
    EXPECT_FALSE(display.shown[1].isEmpty());
}

// A failure's text is UTF-8 whatever the system's code page: file names and "×" come out whole.
TEST(RunGuarded, TheFailureTextIsReadAsUtf8)
{
    RecordingErrorDisplay display;
    const QString text =
        QStringLiteral("The picture is too large (65000 \u00D7 65000 pixels): \u0444\u043E\u0442\u043E.jpg");
    // The message passes through a std::string as UTF-8 bytes, and the non-ASCII characters must
    // come back unchanged rather than be read in the local code page.
    EXPECT_FALSE(platform::RunGuarded(display, [&] { throw std::runtime_error(text.toStdString()); }));
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0], text);
}

TEST(RunGuarded, AFailingErrorDisplayDoesNotEscapeEither)
{
    struct Failing : platform::ErrorDisplay
    {
        void showError(const QString&) override { throw std::runtime_error("display gone"); }
    } display;
    // The display itself throws while reporting the first failure; RunGuarded must swallow that as
    // well and still return false.
    EXPECT_FALSE(platform::RunGuarded(display, [] { throw std::runtime_error("first"); }));
}

TEST(ConnectGuarded, AFailingCommandIsReportedAndTheActionStaysUsable)
{
    RecordingErrorDisplay display;
    QObject context;
    QAction action;
    int calls = 0;
    // The first call throws and the second returns, so two triggers give two calls but only one
    // reported failure, showing the connection survives the exception.
    platform::ConnectGuarded(&action, &context, display, [&] {
        if (++calls == 1)
            throw std::runtime_error("Cannot open file");
    });
    action.trigger();
    action.trigger();
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0], QStringLiteral("Cannot open file"));
}

TEST(MessageBoxes, TheFatalMessageIsModalOnTopWithErrorIconAndOk)
{
    const auto box = platform::MakeFatalMessageBox(QStringLiteral("Invalid language file"), QStringLiteral("Error"));
    EXPECT_EQ(box->text(), QStringLiteral("Invalid language file"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

TEST(MessageBoxes, TheDefaultErrorDisplayUsesTheApplicationTitle)
{
    // Set as the program sets it at start-up (a display name, once set, could not be taken back).
    const QString previous = QCoreApplication::applicationName();
    // The title is set before the box is made, and the previous name is restored right after, so
    // later tests see the application name they started with.
    SetApplicationTitle();
    const auto box = platform::MakeApplicationErrorBox(QStringLiteral("Cannot open file"), nullptr);
    QCoreApplication::setApplicationName(previous);
    EXPECT_EQ(box->text(), QStringLiteral("Cannot open file"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Rovo Velora"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

}  // namespace
