// The remembered language choice: only an existing file counts as a stored choice.

#include "lang/LanguagePath.h"
#include "LanguageTestSupport.h"
#include "platform/core/UserRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <string>

namespace {

// Every test reads and writes the choice under the key the application uses.
const std::string Key = LanguageRegistryKey;

// Settings go to a temporary folder, never to the user's own.
class LanguagePath : public testing::Test
{
protected:
    void SetUp() override
    {
        // From here on, QSettings in IniFormat at user scope reads and writes below this fixture
        // folder. It is set before any test body writes a choice.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(m_settings.root()));
        // A real file is needed because ReadLanguagePath reports a stored choice only when the
        // file exists.
        m_file = m_files.write("russian.lng", "[MainForm]\n");
    }

    FixtureFolder m_settings;
    FixtureFolder m_files;
    std::string m_file;
};

TEST_F(LanguagePath, RoundTripsAnExistingFile)
{
    // The name holds Cyrillic letters, a comma, brackets, "=", ";" and "#". Each must survive
    // writing and reading unchanged.
    const std::string odd = m_files.write("\xD1\x80\xD1\x83, [x]=y;#.lng", "");  // "ру, [x]=y;#.lng"
    for (const auto& path : {m_file, odd}) {
        ASSERT_TRUE(WriteLanguagePath(Key, path));
        std::string read;
        EXPECT_TRUE(ReadLanguagePath(Key, read));
        EXPECT_EQ(read, path);
    }
}

TEST_F(LanguagePath, NoStoredChoice)
{
    // With nothing stored, the read fails and clears the old value. Reading alone creates no
    // settings file.
    std::string read = "stale";
    EXPECT_FALSE(ReadLanguagePath(Key, read));
    EXPECT_EQ(read, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(UserSettingsFile())));  // nothing written
}

TEST_F(LanguagePath, OnlyAnExistingFileCounts)
{
    const std::string stored[] = {
        m_files.path("deleted.lng"),
        m_files.root(),  // a folder
        "",
    };
    // Writing succeeds for any string. Reading then reports false for a missing file, a folder or
    // an empty path, yet still hands back the stored text.
    for (const auto& path : stored) {
        ASSERT_TRUE(WriteLanguagePath(Key, path));
        std::string read;
        EXPECT_FALSE(ReadLanguagePath(Key, read)) << path;
        EXPECT_EQ(read, path);
    }
}

TEST_F(LanguagePath, FileDeletedAfterBeingChosen)
{
    ASSERT_TRUE(WriteLanguagePath(Key, m_file));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(m_file)));
    std::string read;
    EXPECT_FALSE(ReadLanguagePath(Key, read));
}

TEST_F(LanguagePath, KeysAreSeparate)
{
    // A choice stored under a different key is not seen under Key.
    ASSERT_TRUE(WriteLanguagePath("Software\\VeloraLab\\Other", m_file));
    std::string read;
    EXPECT_FALSE(ReadLanguagePath(Key, read));
    ASSERT_TRUE(WriteLanguagePath(Key, m_file));
    EXPECT_TRUE(ReadLanguagePath(Key, read));
}

TEST_F(LanguagePath, WriteFailureIsReported)
{
    // The settings folder would have to be made inside a plain file.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(m_file));
    // With the settings location under a plain file, the write reports false and nothing can be
    // read back.
    EXPECT_FALSE(WriteLanguagePath(Key, m_file));
    std::string read;
    EXPECT_FALSE(ReadLanguagePath(Key, read));
}

}  // namespace
