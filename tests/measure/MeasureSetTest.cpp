#include "measure/MeasureSet.h"

#include <gtest/gtest.h>

namespace {

// A width item spanning w photo pixels (height 5), a height item spanning top..bottom.
SegmentRect WidthRect(float left, float w)
{
    return {left, 10.0f, left + w, 15.0f};
}
SegmentRect HeightRect(float top, float bottom)
{
    return {20.0f, top, 26.0f, bottom};
}

// Every item measured with distinct distances D1..D9 = 11..19; item 6 from y 100 to 119,
// item 8 from y 100 to 118, so FacePosition = 118 - 100.
MeasureSet FullyMeasured()
{
    MeasureSet m;
    for (int item = 1; item <= 5; ++item)
        m.Segments[static_cast<std::size_t>(item)] = WidthRect(3.0f, 10.0f + static_cast<float>(item));
    m.Segments[6] = HeightRect(100.0f, 116.0f);
    m.Segments[7] = HeightRect(40.0f, 57.0f);
    m.Segments[8] = HeightRect(100.0f, 118.0f);
    m.Segments[9] = HeightRect(7.0f, 26.0f);
    return m;
}

TEST(MeasureSet, StartsEmptyWithTwentyZeroSlots)
{
    MeasureSet m;
    ASSERT_EQ(m.Segments.size(), 20u);
    EXPECT_EQ(m.CurrentItem, 0);
    EXPECT_FALSE(m.IsCalceFacePosition());
    for (float d : m.Distances)
        EXPECT_EQ(d, 0.0f);
}

TEST(MeasureSet, OrientationRule)
{
    for (int item = 1; item <= 5; ++item)
        EXPECT_FALSE(IsVerticalFaceValue(item)) << item;
    for (int item = 6; item <= 9; ++item)
        EXPECT_TRUE(IsVerticalFaceValue(item)) << item;
}

TEST(MeasureSet, WidthItemsUseWidthAndHeightItemsUseHeight)
{
    MeasureSet m = FullyMeasured();
    ASSERT_TRUE(m.IsCalceFacePosition());
    const float expected[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.Distances[static_cast<std::size_t>(i)], expected[i]) << "D" << i + 1;
    // Reference line: upper edge of item 6 (y 100); lower edge of item 8: y 118.
    EXPECT_EQ(m.FacePosition, 18.0f);
}

TEST(MeasureSet, MirroredRectanglesGiveTheSameDistances)
{
    MeasureSet straight = FullyMeasured();
    MeasureSet mirrored = FullyMeasured();
    for (auto& s : mirrored.Segments) {
        std::swap(s.left, s.right);
        std::swap(s.top, s.bottom);
    }
    ASSERT_TRUE(straight.IsCalceFacePosition());
    ASSERT_TRUE(mirrored.IsCalceFacePosition());
    EXPECT_EQ(straight.Distances, mirrored.Distances);
    // Item 6 mirrored keeps its upper edge as the reference line.
    EXPECT_EQ(mirrored.referenceLine(), 100.0f);
}

// A missing distance makes the measurement incomplete, but every other distance is still
// recomputed: the loop does not stop at the first zero.
TEST(MeasureSet, EachItemIsNeededAndTheLoopDoesNotShortCircuit)
{
    for (int missing = 1; missing <= 9; ++missing) {
        MeasureSet m = FullyMeasured();
        m.Distances.fill(-1.0f);
        const SegmentRect s = m.Segments[static_cast<std::size_t>(missing)];
        // Zero along the item's own direction, non-zero across it.
        m.Segments[static_cast<std::size_t>(missing)] = IsVerticalFaceValue(missing)
            ? SegmentRect{s.left, s.top, s.right + 50.0f, s.top}
            : SegmentRect{s.left, s.top, s.left, s.bottom + 50.0f};
        EXPECT_FALSE(m.IsCalceFacePosition()) << "item " << missing;
        for (int i = 1; i <= 9; ++i) {
            const float d = m.Distances[static_cast<std::size_t>(i - 1)];
            if (i == missing)
                EXPECT_EQ(d, 0.0f) << "item " << missing;
            else
                EXPECT_EQ(d, 10.0f + static_cast<float>(i)) << "item " << missing << " D" << i;
        }
    }
}

TEST(MeasureSet, AnyNonZeroDistanceCountsAsMeasured)
{
    MeasureSet m = FullyMeasured();
    m.Segments[3] = {5.0f, 0.0f, 5.0f + 1e-6f, 0.0f};  // item 3 enters no ratio, but counts
    EXPECT_TRUE(m.IsCalceFacePosition());
    EXPECT_GT(m.Distances[2], 0.0f);
}

TEST(MeasureSet, SparesSlotsAreIgnored)
{
    MeasureSet m = FullyMeasured();
    m.Segments[0] = {1, 2, 3, 4};
    m.Segments[10] = {0, 0, 0, 0};
    m.Segments[19] = {9, 9, 99, 99};
    MeasureSet reference = FullyMeasured();
    ASSERT_TRUE(m.IsCalceFacePosition());
    ASSERT_TRUE(reference.IsCalceFacePosition());
    EXPECT_EQ(m.Distances, reference.Distances);
    EXPECT_EQ(m.FacePosition, reference.FacePosition);
}

TEST(MeasureSet, ResetForgetsEverything)
{
    MeasureSet m = FullyMeasured();
    m.CurrentItem = 4;
    m.Segments.resize(3);  // even a shortened array comes back at full length
    m.ResetMeasure();
    EXPECT_EQ(m.CurrentItem, 0);
    ASSERT_EQ(m.Segments.size(), 20u);
    for (const auto& s : m.Segments)
        EXPECT_TRUE(s.left == 0 && s.top == 0 && s.right == 0 && s.bottom == 0);
    EXPECT_FALSE(m.IsCalceFacePosition());
}

TEST(MeasureSet, ShortenedSlotArrayReadsAsUnmeasured)
{
    MeasureSet m = FullyMeasured();
    m.Segments.resize(5);
    EXPECT_FALSE(m.IsCalceFacePosition());
    EXPECT_EQ(m.Distances[4], 0.0f);
    EXPECT_EQ(m.Distances[0], 11.0f);
}

}  // namespace
