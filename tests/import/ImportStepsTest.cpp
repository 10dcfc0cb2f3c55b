// The import wizard's step table: what each page shows and looks up, the bounds of Back and
// Next, and which dropped item a drop opens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "import/ImportSteps.h"

namespace {

using importsteps::Control;

// A set of names makes the comparison ignore order and match the FirstPage and Requirement sets
// directly.
std::set<std::string> ShownNames(const importsteps::ImportPage& page)
{
    std::set<std::string> names;
    for (Control control : importsteps::PageControls)
        if (importsteps::Shows(page, control))
            names.insert(std::string(importsteps::ControlName(control)));
    return names;
}

// One row per page of the step table; empty strings mean the page has no sample picture or no such
// text key.
struct PageCase
{
    int step;
    std::set<std::string> shown;
    bool loadsPhoto;
    const char* sample;
    const char* infoKey;
    const char* checkKey;
    const char* nextKey;
    bool backEnabled;
};

// The two kinds of page; no control is shown on both, as the
// EveryPageControlBelongsToExactlyOneKindOfPage test checks for every control.
const std::set<std::string> FirstPage{"EdFileName", "LabFileOpen", "ImgBorder", "MemBeginInfo", "BtnOpen"};
const std::set<std::string> Requirement{"ImgSample", "Image", "MemInfo", "CheckBox", "PanelToolBar"};

class ImportPageTable : public testing::TestWithParam<PageCase>
{
};

TEST_P(ImportPageTable, ShowsLoadsAndLooksUp)
{
    const PageCase& expected = GetParam();
    const importsteps::ImportPage& page = importsteps::PageOf(expected.step);
    EXPECT_EQ(page.step, expected.step);
    EXPECT_EQ(ShownNames(page), expected.shown);
    EXPECT_EQ(page.loadsPhoto, expected.loadsPhoto);
    EXPECT_EQ(page.sample, expected.sample);
    EXPECT_EQ(page.infoKey, expected.infoKey);
    EXPECT_EQ(page.checkKey, expected.checkKey);
    EXPECT_EQ(page.nextKey, expected.nextKey);
    EXPECT_EQ(page.backEnabled, expected.backEnabled);
    // Only page 0 takes Next's state from the file name; pages 1 to 3 take it from the check box.
    EXPECT_EQ(page.nextFollowsFileName, expected.step == 0);  // later pages follow the check box
}

// Only page 0 has Back disabled, only page 1 loads the photo, and only page 3 turns Next into
// Finish.
INSTANTIATE_TEST_SUITE_P(
    Pages, ImportPageTable,
    testing::Values(PageCase{0, FirstPage, false, "", "", "", "frmImportDlg.BtnNext.Caption", false},
                    // Page 1 keeps the Next caption it arrives with: page 0's or page 2's, both "Next".
                    PageCase{1, Requirement, true, "imp0.jpg", "frmImportDlg.ReqInfo1",
                             "frmImportDlg.CheckBox.ReqText1", "", true},
                    PageCase{2, Requirement, false, "imp1.jpg", "frmImportDlg.ReqInfo2",
                             "frmImportDlg.CheckBox.ReqText2", "frmImportDlg.BtnNext.Caption", true},
                    PageCase{3, Requirement, false, "imp2.jpg", "frmImportDlg.ReqInfo3",
                             "frmImportDlg.CheckBox.ReqText3", "frmImportDlg.BtnFinish.Caption", true}));

TEST(ImportPages, EveryPageControlBelongsToExactlyOneKindOfPage)
{
    for (Control control : importsteps::PageControls) {
        const bool first = importsteps::Shows(importsteps::PageOf(0), control);
        // A control shown on page 0 must be hidden on every later page up to LastPage, and the
        // other way round.
        for (int step = 1; step <= importsteps::LastPage; ++step)
            EXPECT_NE(first, importsteps::Shows(importsteps::PageOf(step), control))
                << importsteps::ControlName(control) << " on page " << step;
    }
}

TEST(ImportPages, OnlyStepsZeroToThreeArePages)
{
    // Step 4 is where Next from page 3 leads, yet it is not a page: IsPage only answers false,
    // while PageOf throws std::out_of_range.
    for (int step : {-1, 4, 5}) {
        EXPECT_FALSE(importsteps::IsPage(step));
        EXPECT_THROW(importsteps::PageOf(step), std::out_of_range);
    }
    for (int step = 0; step <= 3; ++step)
        EXPECT_TRUE(importsteps::IsPage(step));
}

struct MoveCase
{
    int from;
    int next;
    int back;
};

class ImportMoves : public testing::TestWithParam<MoveCase>
{
};

TEST_P(ImportMoves, StayWithinTheFirstPageAndTheFinish)
{
    // Back from step 0 stays at 0 and Next from step 4 stays at 4, so moves never leave the range
    // from 0 to 4.
    EXPECT_EQ(importsteps::StepAfterNext(GetParam().from), GetParam().next);
    EXPECT_EQ(importsteps::StepAfterBack(GetParam().from), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Steps, ImportMoves,
                         testing::Values(MoveCase{0, 1, 0}, MoveCase{1, 2, 0}, MoveCase{2, 3, 1}, MoveCase{3, 4, 2},
                                         MoveCase{4, 4, 3}));

struct ExtensionCase
{
    const char* path;
    const char* extension;
};

class Extensions : public testing::TestWithParam<ExtensionCase>
{
};

TEST_P(Extensions, OfTheFileNameOnly)
{
    EXPECT_EQ(importsteps::ExtensionOf(GetParam().path), GetParam().extension) << GetParam().path;
}

// The extension is taken after the last dot of the final path part, with either kind of separator,
// and lowercased: "/home/u.d/face" gives an empty one because its dot is in a folder, "face."
// gives an empty one, and "archive.tar.gz" gives only "gz".
INSTANTIATE_TEST_SUITE_P(Paths, Extensions,
                         testing::Values(ExtensionCase{"/home/u/face.JPG", "jpg"},
                                         ExtensionCase{"C:\\Photos\\Face.Jpeg", "jpeg"},
                                         ExtensionCase{"archive.tar.gz", "gz"}, ExtensionCase{"/home/u.d/face", ""},
                                         ExtensionCase{"C:\\a.b\\face", ""}, ExtensionCase{"face.", ""},
                                         ExtensionCase{"", ""},
                                         ExtensionCase{"/tmp/\xd1\x84\xd0\xbe\xd1\x82\xd0\xbe.bmp", "bmp"}));

TEST(DroppedItems, TheFirstLocalPictureIsOpened)
{
    using importsteps::DroppedItem;
    // The predicate gets the lowercased extension, which is why "/p/b.BMP" below still counts as a
    // picture.
    const auto isPicture = [](const std::string& extension) { return extension == "jpg" || extension == "bmp"; };
    struct Case
    {
        std::vector<DroppedItem> items;
        std::optional<std::string> opened;
    };
    // Items whose first field is false are skipped even with a picture name, as "/p/remote.jpg"
    // shows; "/p/folder" has no extension, so it is not a picture.
    const Case cases[] = {
        {{{true, "/p/a.jpg"}}, "/p/a.jpg"},
        // A web address, a non-picture and a folder-like name come before the picture.
        {{{false, ""}, {true, "/p/notes.txt"}, {true, "/p/folder"}, {true, "/p/b.BMP"}, {true, "/p/c.jpg"}},
         "/p/b.BMP"},
        {{{true, "/p/notes.txt"}, {false, ""}}, std::nullopt},
        {{{false, "/p/remote.jpg"}}, std::nullopt},
        {{}, std::nullopt},
    };
    // The path is returned as dropped, keeping its case, or nothing when no item qualifies,
    // including an empty list.
    for (const Case& c : cases)
        EXPECT_EQ(importsteps::PictureToOpen(c.items, isPicture), c.opened);
}

}  // namespace
