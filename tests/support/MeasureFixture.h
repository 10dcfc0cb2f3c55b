#pragma once
// Measurements with chosen distances, for the tests of the score, the analysis and the report.
#include <cstddef>
#include <cstdio>
#include <string>

#include "measure/MeasureSet.h"

namespace testsupport {

struct Distances
{
    float d1, d2, d3, d4, d5, d6, d7, d8, d9, e;
};

// Fills the nine slots so that the distances come out exactly as given: item 6 runs down from
// the pupil line at y = 1000, item 8 ends E below it (so FacePosition = E); a zero distance
// leaves its item unmeasured.
inline void FillSlots(MeasureSet& m, const Distances& d)
{
    const float w[5] = {d.d1, d.d2, d.d3, d.d4, d.d5};
    for (int i = 0; i < 5; ++i)
        m.Segments[static_cast<std::size_t>(i + 1)] = {100.0f, 50.0f, 100.0f + w[i], 52.0f};
    m.Segments[6] = {10.0f, 1000.0f, 12.0f, 1000.0f + d.d6};
    m.Segments[7] = {10.0f, 0.0f, 12.0f, d.d7};
    m.Segments[8] = {10.0f, 1000.0f + d.e - d.d8, 12.0f, 1000.0f + d.e};
    m.Segments[9] = {10.0f, 0.0f, 12.0f, d.d9};
}

inline MeasureSet MeasureWith(const Distances& d)
{
    MeasureSet m;
    FillSlots(m, d);
    return m;
}

// A float as the 8 significant digits it carries.
inline std::string Digits(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
    return text;
}

}  // namespace testsupport
