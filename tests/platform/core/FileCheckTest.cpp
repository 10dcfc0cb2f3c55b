// The one existing-file test: what counts as a file the program could open.

#include "platform/core/FileCheck.h"
#include "platform/core/Utf8Text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

struct FileCheckCase
{
    const char* name;
    // The path is relative to the temporary folder; "" stands for the empty path itself.
    const char* path;  // under the temporary folder; "" is the empty path itself
    bool isFile;
};

class FileCheck : public testing::TestWithParam<FileCheckCase>
{
protected:
    // Two one-byte files are created, one with a non-ASCII name. There is also a folder named like
    // a picture, a link to a real file, and a link to "gone.jpg", which is never created and so
    // dangles.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"photo.jpg", "фото лица.jpg"}) {
            QFile file(m_dir.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // The ".jpg" ending means only the entry's kind, not its name, can make it count as no
        // file.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.jpg")));
        ASSERT_TRUE(
            QFile::link(m_dir.filePath(QStringLiteral("photo.jpg")), m_dir.filePath(QStringLiteral("link.jpg"))));
        ASSERT_TRUE(
            QFile::link(m_dir.filePath(QStringLiteral("gone.jpg")), m_dir.filePath(QStringLiteral("dangling.jpg"))));
    }

    std::string pathOf(const char* name) const
    {
        // The empty name stays empty instead of being joined to the folder path, so that case
        // checks the empty path itself.
        return *name == '\0' ? std::string() : platform::ToUtf8(m_dir.filePath(QString::fromUtf8(name)));
    }

    QTemporaryDir m_dir;
};

TEST_P(FileCheck, TellsFilesFromEverythingElse)
{
    const std::string path = pathOf(GetParam().path);
    // Both overloads, the UTF-8 std::string and the QString, must give the same answer for each
    // path.
    EXPECT_EQ(platform::IsExistingFile(path), GetParam().isFile) << path;
    EXPECT_EQ(platform::IsExistingFile(QString::fromUtf8(path)), GetParam().isFile) << path;
}

// Test names come from the name field, so each must be unique and made only of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileCheck,
    testing::Values(FileCheckCase{"File", "photo.jpg", true},
                    FileCheckCase{"NonAsciiName", "фото лица.jpg", true},  // UTF-8 reaches the system intact
                    FileCheckCase{"LinkToAFile", "link.jpg", true}, FileCheckCase{"Folder", "folder.jpg", false},
                    FileCheckCase{"Missing", "missing.jpg", false},
                    FileCheckCase{"DanglingLink", "dangling.jpg", false}, FileCheckCase{"EmptyPath", "", false}),
    [](const testing::TestParamInfo<FileCheckCase>& param) { return std::string(param.param.name); });

}  // namespace
