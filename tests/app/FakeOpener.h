#pragma once
// A stand-in for the desktop's opener: a script named xdg-open, first on PATH while the object
// lives, that records how many arguments it got and the first one. With Present::No the PATH
// holds only an empty folder, so no opener can be found at all.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

class FakeOpener
{
public:
    enum class Present { Yes, No };

    explicit FakeOpener(Present present = Present::Yes)
        : m_savedPath(qgetenv("PATH"))
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-open"));
        if (present == Present::Yes) {
            QFile file(script);
            file.open(QIODevice::WriteOnly);
            const QByteArray record = QFile::encodeName(m_dir.filePath(QStringLiteral("record")));
            file.write("#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > '" + record + ".part' && mv '"
                       + record + ".part' '" + record + "'\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", QFile::encodeName(m_dir.path()) + ":" + m_savedPath);
        } else {
            qputenv("PATH", QFile::encodeName(m_dir.path()));
        }
    }

    ~FakeOpener() { qputenv("PATH", m_savedPath); }

    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The one argument the opener received, once it has run; nothing when it did not run within
    // the wait, or got other than one argument.
    std::optional<std::string> received(int waitMs = 5000)
    {
        QFile file(m_dir.filePath(QStringLiteral("record")));
        for (int waited = 0; !file.exists() && waited < waitMs; waited += 10)
            QTest::qWait(10);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        file.close();
        file.remove();  // ready for the next run
        const qsizetype newline = bytes.indexOf('\n');
        if (newline < 0 || bytes.left(newline) != "1")
            return std::nullopt;
        return bytes.mid(newline + 1).toStdString();
    }

    // True when the opener has not been started within the wait.
    bool notStarted(int waitMs = 400)
    {
        QTest::qWait(waitMs);
        return !QFile::exists(m_dir.filePath(QStringLiteral("record")));
    }

private:
    QByteArray m_savedPath;
    QTemporaryDir m_dir;
};
