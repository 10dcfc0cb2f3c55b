// Finding the data folders and the helper program in the build tree and in an install.

#include "platform/core/InstallLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>

namespace {

// The layout every lookup test uses, with its folders relative to the program's folder as in a
// Unix-style install, so a tree's share/ and libexec/ sit beside its bin/.
const platform::InstallLayout Layout{QStringLiteral("../share/rovo-velora"), QStringLiteral("../libexec/rovo-velora")};

// A prefix in a temporary folder, laid out from a list of folders and files to create.
class InstallTree
{
public:
    // Entries ending in '/' become folders, and the others become empty files after their parent
    // folders are made. Failures are non-fatal expectations, so a broken tree is reported and the
    // test still runs its check.
    explicit InstallTree(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            if (entry.endsWith(QLatin1Char('/'))) {
                EXPECT_TRUE(QDir(m_root.path()).mkpath(entry)) << entry.toStdString();
            } else {
                // QFileInfo("bin/pic").path() is "bin", so a file's folder exists before the file
                // is opened for writing.
                EXPECT_TRUE(QDir(m_root.path()).mkpath(QFileInfo(entry).path()));
                QFile file(m_root.filePath(entry));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
            }
        }
    }
    // Cleaned so that "bin" gives "<root>/bin" with no "./" or trailing slash, which is the form
    // the tests compare against.
    QString path(const QString& relative) const { return QDir::cleanPath(m_root.filePath(relative)); }

private:
    // QTemporaryDir removes the whole prefix when the tree goes out of scope, so every case starts
    // from an empty folder.
    QTemporaryDir m_root;
};

// One layout: the entries to create, the folder FindDataFolder should pick (relative to the root,
// like bin) and the program's folder.
struct DataCase
{
    const char* name;
    QStringList entries;
    const char* expected;  // relative to the temporary root
    // Most cases keep the program in bin; the non-ASCII case moves it under its own prefix.
    const char* bin = "bin";
};

// Makes gtest show the case's name instead of the struct's bytes in failure messages.
void PrintTo(const DataCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindDataFolder : public testing::TestWithParam<DataCase>
{
};

TEST_P(FindDataFolder, PicksTheFolderThatHoldsTheData)
{
    const DataCase& c = GetParam();
    const InstallTree tree(c.entries);
    // A trailing slash is added to the expected folder, so the data folder that is returned must
    // end in '/'.
    EXPECT_EQ(platform::FindDataFolder(tree.path(QString::fromUtf8(c.bin)), Layout).toStdString(),
              (tree.path(QString::fromUtf8(c.expected)) + QLatin1Char('/')).toStdString());
}

// A complete installed data folder, with both pic and lng.
const QStringList Share{QStringLiteral("share/rovo-velora/pic/"), QStringLiteral("share/rovo-velora/lng/")};

// Taken together, the cases show that the folder beside the program wins only when pic and lng
// there are both folders. Otherwise the share folder is chosen, even when nothing exists there.
// Each name also names the generated test, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FindDataFolder,
    testing::Values(
        DataCase{"BuildTreeOrWindows", {"bin/pic/", "bin/lng/", "bin/help/"}, "bin"},
        DataCase{"BesideWinsOverAnInstall", QStringList{"bin/pic/", "bin/lng/"} + Share, "bin"},
        DataCase{"Installed", QStringList{"bin/"} + Share, "share/rovo-velora"},
        // Both folders must be beside it; one alone is somebody else's folder.
        DataCase{"OnlyPicBeside", QStringList{"bin/pic/"} + Share, "share/rovo-velora"},
        DataCase{"OnlyLngBeside", QStringList{"bin/lng/"} + Share, "share/rovo-velora"},
        DataCase{"FilesNamedLikeTheFolders", QStringList{"bin/pic", "bin/lng"} + Share, "share/rovo-velora"},
        // Nothing anywhere: the install's place, so that a missing file is reported there.
        DataCase{"NoDataAtAll", {"bin/"}, "share/rovo-velora"},
        DataCase{"NonAsciiPrefix",
                 {"Программы ü/bin/", "Программы ü/share/rovo-velora/pic/", "Программы ü/share/rovo-velora/lng/"},
                 "Программы ü/share/rovo-velora",
                 "Программы ü/bin"}),
    [](const testing::TestParamInfo<DataCase>& p) { return std::string(p.param.name); });

// The expected value is the helper's file path relative to the root, with no trailing slash.
struct HelperCase
{
    const char* name;
    QStringList entries;
    const char* expected;
};

void PrintTo(const HelperCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindHelperProgram : public testing::TestWithParam<HelperCase>
{
};

TEST_P(FindHelperProgram, PrefersTheOneBesideTheProgram)
{
    const HelperCase& c = GetParam();
    const InstallTree tree(c.entries);
    // The program folder is always bin and the helper is always rovo-metafile; only the created
    // entries vary.
    EXPECT_EQ(platform::FindHelperProgram(tree.path(QStringLiteral("bin")), QStringLiteral("rovo-metafile"), Layout)
                  .toStdString(),
              tree.path(QString::fromUtf8(c.expected)).toStdString());
}

// A helper beside the program wins only when it is a file. A folder of that name, or nothing at
// all, gives the libexec path, which is returned even when no file is there.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FindHelperProgram,
    testing::Values(
        HelperCase{"BuildTree", {"bin/rovo-metafile"}, "bin/rovo-metafile"},
        HelperCase{"Installed", {"bin/", "libexec/rovo-velora/rovo-metafile"}, "libexec/rovo-velora/rovo-metafile"},
        HelperCase{"BesideWins", {"bin/rovo-metafile", "libexec/rovo-velora/rovo-metafile"}, "bin/rovo-metafile"},
        HelperCase{"AFolderIsNoProgram",
                   {"bin/rovo-metafile/", "libexec/rovo-velora/rovo-metafile"},
                   "libexec/rovo-velora/rovo-metafile"},
        HelperCase{"Missing", {"bin/"}, "libexec/rovo-velora/rovo-metafile"}),
    [](const testing::TestParamInfo<HelperCase>& p) { return std::string(p.param.name); });

TEST(BuiltInstallLayout, PointsFromTheProgramToItsSiblings)
{
    // What the install rules of this build chose, seen from bin/.
    const platform::InstallLayout& layout = platform::BuiltInstallLayout();
#ifdef Q_OS_WIN
    EXPECT_EQ(layout.dataFolder, QStringLiteral("."));
    EXPECT_EQ(layout.helperFolder, QStringLiteral("."));
#else
    // Only the shape is checked: data and helper folders lie in a rovo-velora folder, and the data
    // folder is reached by going up from bin.
    EXPECT_TRUE(layout.dataFolder.startsWith(QStringLiteral("../"))) << layout.dataFolder.toStdString();
    EXPECT_TRUE(layout.dataFolder.endsWith(QStringLiteral("/rovo-velora"))) << layout.dataFolder.toStdString();
    EXPECT_TRUE(layout.helperFolder.endsWith(QStringLiteral("/rovo-velora"))) << layout.helperFolder.toStdString();
#endif
}

}  // namespace
