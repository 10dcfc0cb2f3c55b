#include "measure/MeasureSet.h"

#include <algorithm>
#include <cmath>

namespace {

// a - b formed at extended precision and stored as a 32-bit float.
float StoredDifference(float a, float b)
{
    return static_cast<float>(static_cast<long double>(a) - static_cast<long double>(b));
}

}  // namespace

bool IsVerticalFaceValue(int item)
{
    return item >= 6 && item <= 9;
}

MeasureSet::MeasureSet()
    : Segments(SlotCount, SegmentRect{0.0f, 0.0f, 0.0f, 0.0f})
{}

SegmentRect MeasureSet::slot(int item) const
{
    // A caller may have shortened the public vector; a missing slot reads as never measured.
    if (item < 0 || static_cast<std::size_t>(item) >= Segments.size())
        return SegmentRect{0.0f, 0.0f, 0.0f, 0.0f};
    return Segments[static_cast<std::size_t>(item)];
}

float MeasureSet::referenceLine() const
{
    const SegmentRect s6 = slot(6);
    return std::min(s6.top, s6.bottom);
}

bool MeasureSet::IsCalceFacePosition()
{
    bool complete = true;
    float y8 = 0.0f;
    for (int item = 1; item <= ItemCount; ++item) {
        const SegmentRect s = slot(item);
        const float v =
            IsVerticalFaceValue(item) ? StoredDifference(s.top, s.bottom) : StoredDifference(s.left, s.right);
        const float distance = std::fabs(v);
        Distances[static_cast<std::size_t>(item - 1)] = distance;
        if (distance == 0.0f)
            complete = false;  // keep going: every distance is recomputed
        if (item == 8)
            y8 = s.bottom;
    }
    FacePosition = std::fabs(StoredDifference(y8, referenceLine()));
    return complete;
}

void MeasureSet::ResetMeasure()
{
    CurrentItem = 0;
    Segments.clear();
    Segments.resize(SlotCount, SegmentRect{0.0f, 0.0f, 0.0f, 0.0f});
}
