#pragma once
// The rules of measuring on the photo, apart from any widget: the state marks of the nine measure
// entries, which layers a choice of item hides, where a new guide marker is placed, which pictures
// an item uses, and the Ctrl resize of a marker. All coordinates of rectangles are photo pixels.

#include "measure/MeasureSet.h"

#include <string>
#include <vector>

// The state marks of the measure entries, as indices into the panel's mark pictures.
enum class MeasureMark : int {
    Untouched = 0,  // at start and after a reset
    Current = 1,    // the item just chosen
    Measured = 2,   // an item chosen before
};

struct MarkChange
{
    int entry;  // 0..8, the item minus one
    MeasureMark mark;
    friend bool operator==(const MarkChange&, const MarkChange&) = default;
};

// The marks to set, in this order, when the user chooses entry `entry` (0..8) while `currentItem`
// (0 = none, 1..9) is being measured: the chosen entry becomes current, then the item measured
// until now becomes measured. Choosing the current item again therefore leaves it measured.
std::vector<MarkChange> MarksOnChoosing(int entry, int currentItem);

// What choosing item `item` (0 = stop measuring) does to the layers of the photo view, given their
// tags from the bottom up: `found` is the index of the item's marker (the last layer tagged
// `item`), or -1; `hidden` are the indices of every other layer except the cross lines.
struct MarkerScan
{
    static constexpr int CrossLineTag = -1;  // never hidden

    int found = -1;
    std::vector<int> hidden;
};
MarkerScan ScanMarkerLayers(const std::vector<int>& tags, int item);

// The middle of the viewport in whole view pixels: each coordinate (a + b) / 2, cut toward zero.
struct ViewPixel
{
    int x, y;
    friend bool operator==(const ViewPixel&, const ViewPixel&) = default;
};
ViewPixel ViewportMiddle(int left, int top, int right, int bottom);

// A new marker: its guide picture (width x height pixels) at its own size, centred on the photo
// pixel (x, y).
SegmentRect InitialMarkerRect(int x, int y, int width, int height);

// The file names in the program's picture folder: an item's sample picture ("3.jpg") and its guide
// picture (a vertical line for the heights 6..9, a horizontal one for the widths 1..5).
std::string SamplePictureName(int item);
std::string GuidePictureName(int item);

// What a drag of a marker does, in the order the resize frame reports it.
enum class MarkerDrag { None, Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The Ctrl resize: with Ctrl held, resizing a marker is symmetric about the centre `start` (the
// rectangle at the press) had. Each dragged direction takes its half extent from the distance of
// the dragged edge of `proposed` to that centre, the other keeps the half extent of `start`, and
// neither half extent falls below 2 photo pixels. A move, or any drag without Ctrl, keeps
// `proposed`. 32-bit float arithmetic throughout.
SegmentRect CtrlSymmetricResize(const SegmentRect& start, const SegmentRect& proposed, MarkerDrag drag, bool ctrlHeld);
