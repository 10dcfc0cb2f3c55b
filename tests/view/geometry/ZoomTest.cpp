// The float values of the zoom commands and of the wheel, bit for bit.
#include "view/geometry/Zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace viewgeo;

namespace {

struct Step
{
    int count;       // how many commands from the start value
    float expected;  // the stored float after them
};

struct Sequence
{
    const char* name;
    float start;
    std::function<float(float)> command;
    std::vector<Step> steps;
};

std::vector<Sequence> Sequences()
{
    // clang-format off
    return {
        {"ZoomOutFromOne", 1.0f, ZoomOutScale,
         {{1, 0x1.99999ap-1f},   // 0.8
          {2, 0x1.333334p-1f},   // 0.6
          {3, 0x1.99999cp-2f},   // 0.40000004
          {4, 0x1.99999ep-3f},   // 0.20000003
          {5, 0x1.19999ap-25f}}},  // 3.3e-8, below the view's floor
        {"ZoomInFromOne", 1.0f, ZoomInScale,
         {{1, 0x1.333334p+0f}, {5, 0x1.000002p+1f}, {50, 0x1.5ffff4p+3f}}},  // no maximum
        {"ZoomInFromFloor", MinViewScale, ZoomInScale, {{1, 0x1.9ba5e4p-3f}}},  // 0.201
        {"WheelTowardsUser", 1.0f, WheelTowardsUserScale,
         {{1, 0x1.19999ap+0f},   // 1.1
          {2, 0x1.35c29p+0f},    // 1.21
          {3, 0x1.54bc6cp+0f},   // 1.331
          {31, 0x1.331c08p+4f},  // 19.19, still below the cap
          {32, 20.0f},
          {40, 20.0f}}},
        {"WheelAwayFromUser", 1.0f, WheelAwayFromUserScale,
         {{1, 0x1.d1745ep-1f},   // 0.909...
          {2, 0x1.a723f8p-1f},   // 0.826...
          {16, 0x1.bdb45ap-3f},  // 0.2176, still above the limit
          {17, 0.2f},
          {30, 0.2f}}},
    };
    // clang-format on
}

}  // namespace

TEST(ViewZoomScale, SequencesGiveTheStoredFloats)
{
    for (const Sequence& seq : Sequences()) {
        float scale = seq.start;
        int done = 0;
        for (const Step& step : seq.steps) {
            for (; done < step.count; ++done)
                scale = seq.command(scale);
            EXPECT_EQ(scale, step.expected) << seq.name << " after " << step.count;
        }
    }
}

TEST(ViewZoomScale, FifthZoomOutReachesTheFloorAndZoomInLeavesIt)
{
    float scale = 1.0f;
    for (int i = 0; i < 5; ++i)
        scale = ViewScale(ZoomOutScale(scale));
    EXPECT_EQ(scale, MinViewScale);
    EXPECT_EQ(ViewScale(ZoomInScale(scale)), 0x1.9ba5e4p-3f);
}

TEST(ViewZoomScale, ThreeWheelNotchesThenZoomInGive1531)
{
    float scale = 1.0f;
    for (int i = 0; i < 3; ++i)
        scale = WheelTowardsUserScale(scale);
    EXPECT_NEAR(ZoomInScale(scale), 1.531f, 1e-6f);
}

// A scale the zoom commands took beyond a wheel limit stays where it is: the wheel never turns a
// zoom-in gesture into a zoom-out (or the reverse).
TEST(ViewZoomScale, WheelNeverZoomsAgainstItsDirection)
{
    // clang-format off
    const struct { float start; float towards; float away; } cases[] = {
        {30.0f, 30.0f, 0x1.b45d18p+4f},
        {20.0f, 20.0f, 0x1.22e8bap+4f},
        {MinViewScale, 0x1.205bcp-10f, MinViewScale},
        {0.2f, 0x1.c28f5cp-3f, 0.2f},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(WheelTowardsUserScale(c.start), c.towards) << c.start;
        EXPECT_EQ(WheelAwayFromUserScale(c.start), c.away) << c.start;
    }
}

TEST(ViewZoomScale, ViewScaleHasAFloorAndNoCeiling)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const struct { float requested; float stored; } cases[] = {
        {0.0f, MinViewScale}, {-3.0f, MinViewScale}, {0.0005f, MinViewScale}, {nan, MinViewScale},
        {MinViewScale, MinViewScale}, {0.0011f, 0.0011f}, {1.0f, 1.0f}, {1.0e6f, 1.0e6f},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ViewScale(c.requested), c.stored) << c.requested;
}
