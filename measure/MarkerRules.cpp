/*
 * Implements the widget-free measuring rules: state marks on choosing an item, the scan of layer
 * tags, the first placement of a guide marker, picture file names and the Ctrl symmetric resize.
 * Each function takes plain numbers or tags and answers values, so the callers apply the results
 * to widgets.
 */
#include "measure/MarkerRules.h"

std::vector<MarkChange> MarksOnChoosing(int entry, int currentItem)
{
    std::vector<MarkChange> changes{{entry, MeasureMark::Current}};
    // currentItem is 1-based while entries are 0-based; e.g. entry 4 chosen while item 2 is
    // current gives {4, Current} then {1, Measured}. With currentItem 0 only the first change is
    // made.
    if (currentItem > 0)
        changes.push_back({currentItem - 1, MeasureMark::Measured});
    return changes;
}

MarkerScan ScanMarkerLayers(const std::vector<int>& tags, int item)
{
    MarkerScan scan;
    for (int i = 0; i < static_cast<int>(tags.size()); ++i) {
        const int tag = tags[static_cast<std::size_t>(i)];
        // A later match overwrites found, so the last layer tagged item is the one answered.
        if (tag == item)
            scan.found = i;
        else if (tag != MarkerScan::CrossLineTag)
            scan.hidden.push_back(i);
    }
    return scan;
}

ViewPixel ViewportMiddle(int left, int top, int right, int bottom)
{
    // Summed in 64 bits so that no viewport can overflow; the division cuts toward zero.
    const auto middle = [](int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); };
    return {middle(left, right), middle(top, bottom)};
}

SegmentRect InitialMarkerRect(int x, int y, int width, int height)
{
    const float cx = static_cast<float>(x), cy = static_cast<float>(y);
    const float hw = static_cast<float>(width) / 2.0f, hh = static_cast<float>(height) / 2.0f;
    // Example: x 100, y 50 and a 40x9 picture give {80, 45.5, 120, 54.5}; an odd size gives
    // half-pixel edges.
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

std::string SamplePictureName(int item)
{
    return std::to_string(item) + ".jpg";
}

std::string GuidePictureName(int item)
{
    return IsVerticalFaceValue(item) ? "vline.jpg" : "hline.jpg";
}

namespace {

struct DraggedSides
{
    bool left = false, top = false, right = false, bottom = false;
};

// Lists the edges each drag moves; Move and None answer all false, which CtrlSymmetricResize
// treats as no resize.
DraggedSides SidesOf(MarkerDrag drag)
{
    switch (drag) {
    case MarkerDrag::Left: return {true, false, false, false};
    case MarkerDrag::Top: return {false, true, false, false};
    case MarkerDrag::Right: return {false, false, true, false};
    case MarkerDrag::Bottom: return {false, false, false, true};
    case MarkerDrag::TopLeft: return {true, true, false, false};
    case MarkerDrag::TopRight: return {false, true, true, false};
    case MarkerDrag::BottomLeft: return {true, false, false, true};
    case MarkerDrag::BottomRight: return {false, false, true, true};
    case MarkerDrag::None:
    case MarkerDrag::Move: break;
    }
    return {};
}

}  // namespace

SegmentRect CtrlSymmetricResize(const SegmentRect& start, const SegmentRect& proposed, MarkerDrag drag, bool ctrlHeld)
{
    const DraggedSides sides = SidesOf(drag);
    if (!ctrlHeld || !(sides.left || sides.top || sides.right || sides.bottom))
        return proposed;
    // The centre comes from start, so every frame report during one drag resizes about the same
    // centre.
    const float cx = (start.left + start.right) / 2.0f;
    const float cy = (start.top + start.bottom) / 2.0f;
    float hw = (start.right - start.left) / 2.0f;
    float hh = (start.bottom - start.top) / 2.0f;
    // Example: start 10..30 (cx 20, hw 10) with Left dragged to 15 gives hw 5 and 15..25; dragged
    // past the centre to 21 it gives hw -1, raised to 2, so 18..22.
    if (sides.left)
        hw = cx - proposed.left;
    if (sides.right)
        hw = proposed.right - cx;
    if (sides.top)
        hh = cy - proposed.top;
    if (sides.bottom)
        hh = proposed.bottom - cy;
    if (hw < 2.0f)
        hw = 2.0f;
    if (hh < 2.0f)
        hh = 2.0f;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}
