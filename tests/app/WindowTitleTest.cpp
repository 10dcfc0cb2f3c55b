// Window titles reach the window system exactly as the program sets them: nothing is appended.
// Qt adds the application's display name to a title only in its window system integration, so
// the titles are read back from a real X server (Xvfb), as a window manager would see them.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// One property of an X window as xprop prints it: NAME(TYPE) = "text".
QString WindowProperty(const QString& display, const QString& id, const QString& name)
{
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, name});
    // xprop is given 10 s; if it hangs, this marker string is returned, so the comparison fails
    // with a readable value instead of blocking the test.
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not finish)");
    // xprop prints one line such as NAME(TYPE) = "text"; trimming drops its trailing newline so
    // the anchored pattern below can match.
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^[A-Z_]+\\([A-Z_0-9]+\\) = \"(.*)\"$")).match(out);
    // When the output has another shape, for example a message that the property is not found, the
    // whole output is returned so it appears in the failure message.
    return match.hasMatch() ? match.captured(1) : out;
}

TEST(WindowTitles, ReachTheXServerExactlyAsSet)
{
    // Both programs are looked up on PATH; without either, the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs Xvfb and xprop";

    QProcess server;
    // -displayfd 1 makes Xvfb choose a free display number itself and write it to descriptor 1,
    // its standard output, read below; -nolisten tcp keeps the server to local connections.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(10000));
    // Waits until a whole line has arrived or 20 s pass with no data; on a timeout readLine gives
    // an empty string, which the next assertion reports.
    while (!server.canReadLine() && server.waitForReadyRead(20000)) {}
    const QString number = QString::fromUtf8(server.readLine()).trimmed();
    ASSERT_FALSE(number.isEmpty()) << "Xvfb gave no display";
    // A printed number such as 5 becomes the display name ":5".
    const QString display = QStringLiteral(":") + number;

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Forcing the xcb platform makes the probe draw on the X server even if the environment names
    // another Qt platform.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    probe.setProcessEnvironment(environment);
    // The probe's error output goes straight to the test's, so Qt warnings show in the log, while
    // standard output stays readable here.
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(ROVO_BIN_DIR "/window_title_probe"), QStringList());
    ASSERT_TRUE(probe.waitForStarted(10000));

    QStringList windows;
    for (;;) {
        // waitForReadyRead returns false on a 30 s timeout or when the probe exits; the check
        // below then ends the loop if no whole line is left.
        while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {}
        if (!probe.canReadLine())
            break;
        // chopped(1) removes the newline that the probe's printf ends each line with.
        const QString line = QString::fromUtf8(probe.readLine()).chopped(1);
        if (line == QStringLiteral("ready"))
            break;
        windows.append(line);
    }
    // The probe prints six window lines before "ready"; fewer means it exited or stalled first.
    ASSERT_EQ(windows.size(), 6) << "the probe ended early";

    // The order follows the probe's shown array: main form, error window, about box, import
    // wizard, fatal box, then the error box parented to the main form.
    const QStringList expected = {QStringLiteral("Rovo Velora"), QStringLiteral("Error"),
                                  QStringLiteral("About"),       QStringLiteral("Import"),
                                  QStringLiteral("Fatal error"), QStringLiteral("Rovo Velora")};
    for (int i = 0; i < windows.size(); ++i) {
        // Each line is "id<TAB>title", the id in decimal as printed from winId and passed to xprop
        // -id unchanged.
        const QStringList parts = windows[i].split(u'\t');
        ASSERT_EQ(parts.size(), 2) << qPrintable(windows[i]);
        EXPECT_EQ(parts[1].toStdString(), expected[i].toStdString());
        // Both the UTF-8 _NET_WM_NAME and the older WM_NAME are read, because a window manager may
        // show either.
        for (const QString& property : {QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")})
            EXPECT_EQ(WindowProperty(display, parts[0], property).toStdString(), expected[i].toStdString())
                << qPrintable(property) << " of the window titled " << qPrintable(parts[1]);
    }

    // Closing the probe's standard input ends its getchar loop with EOF, so it exits by itself; it
    // is killed only if that takes more than 10 s, and Xvfb is stopped last.
    probe.closeWriteChannel();
    if (!probe.waitForFinished(10000))
        probe.kill();
    server.terminate();
    if (!server.waitForFinished(10000))
        server.kill();
}

}  // namespace
