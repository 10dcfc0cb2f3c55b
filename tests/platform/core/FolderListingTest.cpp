// Listing the files of a folder: every file, hidden ones and ones without extension too, never a
// subfolder.

#include "platform/core/FolderListing.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// The listing must include a hidden file, one without an extension, a non-ASCII name and one with
// a space and "&". It must leave out both subfolders and the file inside "sub", so it does not
// descend into folders. The result is sorted first because the listing's order is not fixed.
TEST(FolderListing, ListsEveryFileButNoFolder)
{
    QTemporaryDir folder;
    const std::string root = folder.path().toStdString() + "/";
    for (const char* name : {"english.lng", ".hidden.lng", "noext", "русский.lng", "a b&c.txt"})
        std::ofstream(root + name) << "[MainForm]\n";
    ASSERT_TRUE(QDir(folder.path()).mkpath("sub"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(".hiddenfolder"));
    std::ofstream(root + "sub/inner.lng") << "[MainForm]\n";

    std::vector<std::string> names = ListFolderFiles(root);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.lng", "a b&c.txt", "english.lng", "noext", "русский.lng"}));
    // Without a trailing separator too.
    EXPECT_EQ(ListFolderFiles(folder.path().toStdString()).size(), 5u);
}

// An empty folder, a missing one and the empty string all list nothing rather than failing.
TEST(FolderListing, AMissingOrEmptyFolderListsNothing)
{
    QTemporaryDir folder;
    EXPECT_TRUE(ListFolderFiles(folder.path().toStdString()).empty());
    EXPECT_TRUE(ListFolderFiles(folder.path().toStdString() + "/missing/").empty());
    EXPECT_TRUE(ListFolderFiles("").empty());
}

}  // namespace
