// The photo/view mapping: points, rectangles, the pixel under a view pixel, layer spaces.
#include "view/geometry/ViewMapping.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace viewgeo;

namespace {

ViewMapping MappingFor(Size photo, ScaleMode mode, float scale, Size client, int scrollX = 0, int scrollY = 0)
{
    const ViewInput in{photo, client, mode, scale, ScrollBarPolicy::Never, 0, 0};
    ViewLayout previous = LayoutView(in, ViewLayout{}, ScrollRule::Centre);
    previous.scrollX = scrollX;
    previous.scrollY = scrollY;
    const ViewLayout layout = LayoutView(in, previous, ScrollRule::Clamp);
    return ViewMapping::fromLayout(layout, photo, mode, scale);
}

}  // namespace

TEST(ViewMapping, PointsAtKnownPlaces)
{
    // clang-format off
    const struct {
        const char* what;
        ViewMapping m;
        PointF photo;
        PointF view;
    } cases[] = {
        // 100 x 80 at scale 2 in 491 x 418: drawn 200 x 160 at (145, 129).
        {"centred at scale 2", MappingFor({100, 80}, ScaleMode::smScale, 2.0f, {491, 418}),
         {10.0, 10.0}, {165.0, 149.0}},
        {"photo origin", MappingFor({100, 80}, ScaleMode::smScale, 2.0f, {491, 418}),
         {0.0, 0.0}, {145.0, 129.0}},
        {"scrolled", MappingFor({1000, 1000}, ScaleMode::smScale, 1.0f, {400, 400}, 300, 50),
         {300.0, 50.0}, {0.0, 0.0}},
        // 300 x 200 fitted: drawn 491 x 327 at (0, 45).
        {"fitted", MappingFor({300, 200}, ScaleMode::smResize, 1.0f, {491, 418}),
         {300.0, 200.0}, {491.0, 372.0}},
        // 300 x 200 at the floor scale is drawn 0 x 0: the nominal scale keeps the mapping.
        {"shrunk to nothing", MappingFor({300, 200}, ScaleMode::smScale, 0.001f, {491, 418}),
         {1000.0, 2000.0}, {246.0, 211.0}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The nominal scale is the float 0.001f, not 0.001: allow for it.
        const PointF v = c.m.mapToView(c.photo);
        EXPECT_NEAR(v.x, c.view.x, 1e-6) << c.what;
        EXPECT_NEAR(v.y, c.view.y, 1e-6) << c.what;
        const PointF back = c.m.mapToImage(c.view);
        EXPECT_NEAR(back.x, c.photo.x, 1e-3) << c.what;
        EXPECT_NEAR(back.y, c.photo.y, 1e-3) << c.what;
    }
}

TEST(ViewMapping, RectanglesRoundTrip)
{
    // Stored as floats, view coordinates keep about 7 digits: the tolerance is one float step of
    // the view coordinate, in photo pixels.
    // clang-format off
    const struct { ViewMapping m; float tolerance; } maps[] = {
        {MappingFor({100, 80}, ScaleMode::smScale, 2.0f, {491, 418}), 1e-4f},
        {MappingFor({300, 200}, ScaleMode::smResize, 1.0f, {491, 418}), 1e-4f},
        {MappingFor({6000, 4000}, ScaleMode::smScale, 20.0f, {491, 418}, 70000, 41000), 1e-3f},
        {MappingFor({3000, 2000}, ScaleMode::smScale, 0.001f, {491, 418}), 2e-2f},
    };
    // clang-format on
    const FloatRect photo{12.5f, 7.25f, 40.0f, 33.75f};
    for (const auto& c : maps) {
        const FloatRect back = c.m.mapToImage(c.m.mapToView(photo));
        EXPECT_NEAR(back.left, photo.left, c.tolerance);
        EXPECT_NEAR(back.top, photo.top, c.tolerance);
        EXPECT_NEAR(back.right, photo.right, c.tolerance);
        EXPECT_NEAR(back.bottom, photo.bottom, c.tolerance);
    }
}

// The photo pixel under a view pixel is floor(mapToImage), computed exactly: it must agree with
// the floating mapping everywhere, including left of and above the photo.
TEST(ViewMapping, PixelUnderAViewPixelIsTheFloorOfTheMapping)
{
    // clang-format off
    const struct { int offset, drawn, length; } axes[] = {
        {145, 200, 100}, {0, 491, 300}, {45, 327, 200}, {-7000, 120000, 6000},
        {3, 7, 13}, {-1, 13, 7}, {100, 100, 100},
    };
    // clang-format on
    for (const auto& a : axes) {
        const AxisMap m{a.offset, a.drawn, a.length, 1.0};
        for (int v = -50; v < 600; ++v)
            ASSERT_EQ(m.pixelAt(v), static_cast<int>(std::floor(m.toImage(v)))) << a.drawn << " " << v;
    }
    const ViewMapping m = MappingFor({100, 80}, ScaleMode::smScale, 2.0f, {491, 418});
    EXPECT_EQ(m.photoPixelAt({165, 149}), (PixelPoint{10, 10}));
    EXPECT_EQ(m.photoPixelAt({166, 150}), (PixelPoint{10, 10}));
    EXPECT_EQ(m.photoPixelAt({167, 151}), (PixelPoint{11, 11}));
    EXPECT_EQ(m.photoPixelAt({144, 128}), (PixelPoint{-1, -1}));
}

TEST(ViewMapping, LayerSpaces)
{
    const ViewMapping m = MappingFor({100, 80}, ScaleMode::smScale, 2.0f, {491, 418});
    const FloatRect r{10.0f, 20.0f, 30.0f, 40.0f};
    const FloatRect inView = m.layerToView(r, LayerSpace::Photo);
    EXPECT_EQ(inView.left, 165.0f);
    EXPECT_EQ(inView.bottom, 209.0f);
    const FloatRect same = m.layerToView(r, LayerSpace::View);
    EXPECT_EQ(same.left, r.left);
    EXPECT_EQ(same.bottom, r.bottom);

    // At zoom 2.0 a movement of 10 view pixels is 5 photo pixels; view-space layers take it as is.
    EXPECT_EQ(m.layerDelta({10.0, -10.0}, LayerSpace::Photo), (PointF{5.0, -5.0}));
    EXPECT_EQ(m.layerDelta({10.0, -10.0}, LayerSpace::View), (PointF{10.0, -10.0}));
}

TEST(ViewPixelRect, EdgesRoundedToThePixelsShown)
{
    // clang-format off
    const struct { FloatRect view; PixelRect shown; } cases[] = {
        {{10.0f, 20.0f, 30.0f, 40.0f}, {10, 20, 30, 40}},
        {{10.4f, 20.5f, 30.6f, 40.49f}, {10, 21, 31, 40}},
        {{-0.5f, -0.6f, 0.4f, 0.5f}, {0, -1, 0, 1}},
        {{30.0f, 40.0f, 10.0f, 20.0f}, {10, 20, 30, 40}},
        {{1e20f, 0.0f, 5.0f, 1.0f}, {5, 0, 1 << 30, 1}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ToPixelRect(c.view), c.shown) << c.view.left;
    const PixelRect r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({29, 39}));
    EXPECT_FALSE(r.contains({30, 39}));
    EXPECT_FALSE(r.contains({29, 40}));
    EXPECT_TRUE((PixelRect{5, 5, 5, 9}).isEmpty());
}
