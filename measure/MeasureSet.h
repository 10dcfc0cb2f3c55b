#pragma once
// The measurement the user marks on the photo: one rectangle per measure item, the item being
// measured, and the nine distances and the face-position value the score is computed from.
//
// Coordinates are photo pixels: origin at the photo's top-left corner, x to the right, y down,
// fractional values allowed. Zoom and scrolling never change them.
//
// The nine measure items. Items 1..5 are widths (horizontal), items 6..9 are heights (vertical);
// the item's distance is the width or the height of its rectangle.
//   1  D1  width   r0            6  D6  height  r1 r2 r3 r5 r6 r7
//   2  D2  width   r4 r5 r6      7  D7  height  r4
//   3  D3  width   (none)        8  D8  height  r3, and r2 r6 through FacePosition
//   4  D4  width   r3            9  D9  height  r1 r5 r7
//   5  D5  width   r0
// Item 3 enters no ratio but must still be measured for the measurement to be complete.
//
// The reference line of FacePosition is the pupil line: the upper edge of item 6's rectangle
// (min(top, bottom) of Segments[6]). Item 6 runs from the pupil line down to the chin and item 8
// from the pupil line down to the base of the nose, so FacePosition is the distance from the pupil
// line to the base of the nose (the lower edge of item 8). For an ideal face it is D6 - D9,
// about 0.382 x D6. The captions and sample pictures of items 6 and 8 tell the user so.

#include <array>
#include <vector>

struct SegmentRect
{
    float left, top, right, bottom;
};

// True for the vertical items 6..9, false for the horizontal items 1..5. Meant for 1..9 only;
// anything else answers false.
bool IsVerticalFaceValue(int item);

class MeasureSet
{
public:
    static constexpr int SlotCount = 20;  // slot k holds item k; slots 0 and 10..19 are spare
    static constexpr int ItemCount = 9;

    MeasureSet();

    std::vector<SegmentRect> Segments;
    int CurrentItem = 0;               // 0 = none, 1..9 = the item being measured
    std::array<float, 9> Distances{};  // Distances[0] is D1
    float FacePosition = 0.0f;

    // Recomputes Distances and FacePosition from Segments (all nine, always) and answers whether
    // the measurement is complete: every distance non-zero.
    bool IsCalceFacePosition();

    // Forgets the whole measurement: no current item, every slot zero. (The markers on the photo
    // and the panel's state marks belong to the window, which clears them before calling this.)
    void ResetMeasure();

    // The reference line of FacePosition, in photo pixels: the upper edge of item 6.
    float referenceLine() const;

private:
    SegmentRect slot(int item) const;
};
