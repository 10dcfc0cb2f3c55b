// The rules of measuring on the photo: state marks, the layers a choice hides, the first place of
// a marker, the picture names and the Ctrl resize.
#include "measure/MarkerRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Compares the four edges with exact float equality and tags each failure with the case's name;
// every expected value in this file is a whole number or a half, so it is exact in binary floating
// point.
void ExpectRect(const SegmentRect& got, const SegmentRect& want, const char* what)
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

using Marks = std::vector<MarkChange>;

}  // namespace

// Entries count from zero, so item n sits at entry n − 1: current item 3 gives entry 2 as
// measured. A current item of 0 means none was chosen before, so only the Current mark is given.
// Marks come in order, Current first, which is why choosing the current item again leaves it
// measured.
TEST(MarkerRules, ChoosingAnItemMarksItCurrentAndThePreviousOneMeasured)
{
    // clang-format off
    const struct {
        const char* what;
        int entry;
        int currentItem;
        Marks expected;
    } cases[] = {
        {"first choice", 2, 0, {{2, MeasureMark::Current}}},
        {"another item", 4, 3, {{4, MeasureMark::Current}, {2, MeasureMark::Measured}}},
        {"the current item again ends measured", 4, 5, {{4, MeasureMark::Current}, {4, MeasureMark::Measured}}},
        {"last entry after the first item", 8, 1, {{8, MeasureMark::Current}, {0, MeasureMark::Measured}}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(MarksOnChoosing(c.entry, c.currentItem), c.expected) << c.what;
}

// The data shows the scan rule: found is the index of the last layer whose tag equals the item, or
// −1 if none does. Hidden lists, in increasing order, every layer whose tag is neither −1 nor the
// item. Layers tagged −1 always stay. An earlier layer of the same item is not hidden either: in
// "the last of two wins" index 2 is kept.
TEST(MarkerRules, ScanFindsTheLastMarkerOfTheItemAndHidesAllButTheCrossLines)
{
    // clang-format off
    const struct {
        const char* what;
        // One tag per layer in stacking order; −1 marks a cross line and 0 the frame.
        std::vector<int> tags;
        int item;
        int found;
        std::vector<int> hidden;
    } cases[] = {
        {"no layers", {}, 3, -1, {}},
        {"cross lines only stay", {-1, -1}, 3, -1, {}},
        {"markers and the frame hidden", {-1, -1, 3, 5, 0}, 5, 3, {2, 4}},
        {"the last of two wins", {-1, -1, 4, 7, 4}, 4, 4, {3}},
        {"stopping: the frame (tag 0) is the match, every marker hidden", {-1, -1, 2, 0, 6}, 0, 3, {2, 4}},
        {"item without a marker", {-1, 1, 2, 0}, 9, -1, {1, 2, 3}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // With item 0 the frame's tag matches, so the frame is what is found.
        const MarkerScan scan = ScanMarkerLayers(c.tags, c.item);
        EXPECT_EQ(scan.found, c.found) << c.what;
        EXPECT_EQ(scan.hidden, c.hidden) << c.what;
    }
}

// The middle is the truncated mean of the two corners: (0 + 491) / 2 = 245.5 becomes 245 and −7 /
// 2 becomes −3. The third call shows the sum cannot overflow: 2147483600 + 2147483640 exceeds the
// int range, yet it still gives 2147483620.
TEST(MarkerRules, NewMarkerIsTheGuidePictureCentredUnderTheViewportMiddle)
{
    EXPECT_EQ(ViewportMiddle(0, 0, 491, 418), (ViewPixel{245, 209}));
    EXPECT_EQ(ViewportMiddle(-7, -3, 0, 0), (ViewPixel{-3, -1}));  // cut toward zero
    EXPECT_EQ(ViewportMiddle(2147483600, 0, 2147483640, 0), (ViewPixel{2147483620, 0}));

    // The arguments are the centre, then width and height. Half of each is taken off and added
    // back: 150 − 80 = 70 and 200 − 12 = 188. Nothing clamps the result to the photo.
    ExpectRect(InitialMarkerRect(150, 200, 160, 24), {70.0f, 188.0f, 230.0f, 212.0f}, "even size");
    ExpectRect(InitialMarkerRect(10, 20, 25, 7), {-2.5f, 16.5f, 22.5f, 23.5f}, "odd size: half pixels");
    ExpectRect(InitialMarkerRect(-5, -1, 24, 160), {-17.0f, -81.0f, 7.0f, 79.0f}, "off the photo");
}

// Sample names are the item number plus ".jpg". Guide names split at the same line as the
// orientation rule: items 1–5 get one picture, items 6–9 the other.
TEST(MarkerRules, PictureNamesOfTheItems)
{
    EXPECT_EQ(SamplePictureName(1), "1.jpg");
    EXPECT_EQ(SamplePictureName(9), "9.jpg");
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(GuidePictureName(item), "hline.jpg") << item;
    for (int item = 6; item <= 9; ++item)
        EXPECT_EQ(GuidePictureName(item), "vline.jpg") << item;
}

// Each half extent is measured from the centre the marker had at the press, (20, 30) for Start,
// never from the proposal. The dragged edge is mirrored to the opposite side, and a half extent
// below 2 is raised to 2. For "bottom in to the floor", 21 − 30 = −9 is raised to 2, giving
// 28..32. An edge that is not dragged keeps its extent, unless that extent is under the floor, as
// the flat marker's height 2 shows.
TEST(MarkerRules, CtrlResizesAboutTheCentreTheMarkerHadAtThePress)
{
    constexpr SegmentRect Start{10.0f, 20.0f, 30.0f, 40.0f};
    using D = MarkerDrag;
    // clang-format off
    const struct {
        const char* what;
        SegmentRect start;
        // Rectangle the frame computed for a drag without Ctrl; only the dragged edges of it are
        // read.
        SegmentRect proposed;  // what the frame proposed for the plain drag
        D drag;
        bool ctrl;
        SegmentRect expected;
    } cases[] = {
        {"left side: the right side moves the other way", Start, {5.0f, 20.0f, 30.0f, 40.0f}, D::Left, true,
         {5.0f, 20.0f, 35.0f, 40.0f}},
        {"right side in", Start, {10.0f, 20.0f, 26.0f, 40.0f}, D::Right, true, {14.0f, 20.0f, 26.0f, 40.0f}},
        {"flat marker: its height becomes 4", {10.0f, 20.0f, 30.0f, 22.0f}, {5.0f, 20.0f, 30.0f, 22.0f}, D::Left,
         true, {5.0f, 19.0f, 35.0f, 23.0f}},
        {"corner past the centre: 4 x 4 on the old centre", Start, {29.0f, 39.0f, 30.0f, 40.0f}, D::TopLeft, true,
         {18.0f, 28.0f, 22.0f, 32.0f}},
        {"bottom-right out", Start, {10.0f, 20.0f, 40.0f, 50.0f}, D::BottomRight, true, {0.0f, 10.0f, 40.0f, 50.0f}},
        {"top-right: right and top", Start, {10.0f, 25.0f, 33.0f, 40.0f}, D::TopRight, true,
         {7.0f, 25.0f, 33.0f, 35.0f}},
        {"bottom-left: left and bottom", Start, {12.0f, 20.0f, 30.0f, 44.0f}, D::BottomLeft, true,
         {12.0f, 16.0f, 28.0f, 44.0f}},
        {"top in", Start, {10.0f, 24.0f, 30.0f, 40.0f}, D::Top, true, {10.0f, 24.0f, 30.0f, 36.0f}},
        {"bottom in to the floor", Start, {10.0f, 20.0f, 30.0f, 21.0f}, D::Bottom, true, {10.0f, 28.0f, 30.0f, 32.0f}},
        {"without Ctrl the proposal stays", Start, {5.0f, 20.0f, 30.0f, 40.0f}, D::Left, false,
         {5.0f, 20.0f, 30.0f, 40.0f}},
        {"without Ctrl 1 pixel wide stays", Start, {29.0f, 20.0f, 30.0f, 40.0f}, D::Left, false,
         {29.0f, 20.0f, 30.0f, 40.0f}},
        {"a move stays a move", Start, {13.0f, 23.0f, 33.0f, 43.0f}, D::Move, true, {13.0f, 23.0f, 33.0f, 43.0f}},
        {"no drag stays", Start, {13.0f, 23.0f, 33.0f, 43.0f}, D::None, true, {13.0f, 23.0f, 33.0f, 43.0f}},
    };
    // clang-format on
    for (const auto& c : cases)
        ExpectRect(CtrlSymmetricResize(c.start, c.proposed, c.drag, c.ctrl), c.expected, c.what);
}
