// Per-user string values, kept in Qt's per-user settings file outside Windows.

#include "platform/core/UserRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace {

// Backslash-separated like a registry key; its first component becomes the settings group, as the
// write test shows.
const std::string Key = "Software\\VeloraLab\\FaceVelora";

// Each test points Qt's user-scope INI path at its own temporary folder, so the functions under
// test never touch the real user settings.
class UserRegistry : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Set in SetUp, so it is in place before any call in the test body.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_root.path());
    }

    QString settingsFile() const { return QString::fromStdString(UserSettingsFile()); }

    // The organisation folder is made first because ofstream does not create folders; binary and
    // trunc keep the file byte for byte.
    void writeRaw(const std::string& text) const
    {
        ASSERT_TRUE(QDir(m_root.path()).mkpath("VeloraLab"));
        std::ofstream out(UserSettingsFile(), std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Lists the root and the VeloraLab folder, one level each and with hidden and system entries,
    // so stray lock or temporary files would show.
    QStringList listing() const
    {
        QStringList all;
        for (const auto& dir : {m_root.path(), m_root.path() + "/VeloraLab"})
            all += QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return all;
    }

    QTemporaryDir m_root;
};

TEST_F(UserRegistry, FileOfTheOrganisationAndApplication)
{
    // The file's path is the organisation folder and then the application name with .conf.
    EXPECT_EQ(settingsFile(), m_root.path() + "/VeloraLab/FaceVelora.conf");
}

TEST_F(UserRegistry, WriteCreatesAndReadFindsTheValue)
{
    ASSERT_TRUE(WriteUserString(Key, "Language", "/opt/lng/english.lng"));
    std::string value;
    EXPECT_TRUE(ReadUserString(Key, "Language", value));
    EXPECT_EQ(value, "/opt/lng/english.lng");

    // The key path's components are settings groups.
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Software]")) << text.constData();
    // Only the first key component becomes a group; the rest stay in the entry's name with escaped
    // backslashes.
    EXPECT_TRUE(text.contains("VeloraLab\\FaceVelora\\Language=/opt/lng/english.lng")) << text.constData();
}

TEST_F(UserRegistry, WriteReplacesTheValue)
{
    ASSERT_TRUE(WriteUserString(Key, "Language", "first"));
    ASSERT_TRUE(WriteUserString(Key, "Language", "second"));
    std::string value;
    EXPECT_TRUE(ReadUserString(Key, "Language", value));
    EXPECT_EQ(value, "second");
}

TEST_F(UserRegistry, ReadNeverCreatesAnything)
{
    std::string value = "stale";
    EXPECT_FALSE(ReadUserString(Key, "Language", value));
    // A failed read clears the output instead of leaving the old text in it.
    EXPECT_EQ(value, "");
    EXPECT_TRUE(listing().isEmpty()) << listing().join(", ").toStdString();
}

TEST_F(UserRegistry, ReadNeverChangesTheFile)
{
    writeRaw("[Other]\nx=1\n");
    const QStringList before = listing();
    std::string value;
    EXPECT_FALSE(ReadUserString(Key, "Language", value));     // key missing
    // The read succeeds when the key's group exists even though the value is absent, and the
    // output is then empty.
    EXPECT_TRUE(ReadUserString("Other", "Language", value));  // key there, value missing
    EXPECT_EQ(value, "");
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Other]\nx=1\n");
    EXPECT_EQ(listing(), before);  // no lock or temporary files either
}

// Only plain strings are read: a quoted comma stays one string, while an unquoted list, @ByteArray
// or @Variant gives false and an empty value.
TEST_F(UserRegistry, ValuesOfAnotherTypeAreRefused)
{
    struct Case
    {
        const char* line;
        bool read;
        const char* value;
    };
    const Case cases[] = {
        {"VeloraLab\\FaceVelora\\Language=/a/b.lng", true, "/a/b.lng"},
        {"VeloraLab\\FaceVelora\\Language=\"/a, b.lng\"", true, "/a, b.lng"},
        {"VeloraLab\\FaceVelora\\Language=", true, ""},
        {"VeloraLab\\FaceVelora\\Language=/a, /b", false, ""},  // a list
        {"VeloraLab\\FaceVelora\\Language=@ByteArray(/a.lng)", false, ""},
        {"VeloraLab\\FaceVelora\\Language=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", false, ""},
        {"VeloraLab\\FaceVelora\\Other=/a.lng", true, ""},  // value missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QTemporaryDir fresh;  // a new file name, so no settings cached from an earlier case
        // From here on the rest of the test uses this folder instead of m_root.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fresh.path());
        ASSERT_TRUE(QDir(fresh.path()).mkpath("VeloraLab"));
        std::ofstream(UserSettingsFile(), std::ios::binary) << "[Software]\n" << c.line << "\n";
        std::string value = "stale";
        EXPECT_EQ(ReadUserString(Key, "Language", value), c.read);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(UserRegistry, WriteFailsWhenTheFolderCannotBeMade)
{
    // A plain file where the settings folder should be means VeloraLab cannot be made under it, so
    // the write must report false.
    const QString blocker = m_root.path() + "/plain";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker);
    EXPECT_FALSE(WriteUserString(Key, "Language", "x"));
}

}  // namespace
