// Nearest-neighbour drawing of the visible part of the photo.
#include "view/geometry/NearestSampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace viewgeo;

namespace {

// A photo whose every pixel names its own place.
struct Photo
{
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    Photo(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w * h))
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<std::size_t>(y * w + x)] = code(x, y);
    }
    // Each pixel packs y from bit 12 upward and x below it, with the top byte set, so pixels stay
    // distinct while x is under 4096; both photos here are far narrower.
    static std::uint32_t code(int x, int y) { return 0xff000000u | static_cast<std::uint32_t>(y << 12 | x); }
    // Pixels are tightly packed, so the stride, the fourth member, equals the width.
    ConstPixels32 view() const { return {pixels.data(), width, height, width}; }
};

// Lays out once centred, then sets the requested scroll and lays out again with Clamp, so a scroll
// beyond the range is pulled back; ScrollBarPolicy::Never keeps the whole client as the viewport.
ViewMapping MappingFor(const Photo& photo, ScaleMode mode, float scale, Size client, int scrollX = 0, int scrollY = 0)
{
    const Size size{photo.width, photo.height};
    const ViewInput in{size, client, mode, scale, ScrollBarPolicy::Never, 0, 0};
    ViewLayout layout = LayoutView(in, ViewLayout{}, ScrollRule::Centre);
    layout.scrollX = scrollX;
    layout.scrollY = scrollY;
    layout = LayoutView(in, layout, ScrollRule::Clamp);
    return ViewMapping::fromLayout(layout, size, mode, scale);
}

// Samples `target` and checks each pixel against the mapping's own photoPixelAt.
void ExpectDrawnAsMapped(const Photo& photo, const ViewMapping& m, const PixelRect& target, const char* what)
{
    const int w = target.right - target.left;
    const int h = target.bottom - target.top;
    // A stride three pixels wider than a row makes the sampler honour the stride; the padding
    // columns are never checked.
    const int stride = w + 3;  // a scratch wider than the target
    std::vector<std::uint32_t> out(static_cast<std::size_t>(stride * h), 0u);
    NearestSampler sampler;
    sampler.sample(photo.view(), m, target, {out.data(), w, h, stride});
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // The expected pixel comes from photoPixelAt, so this checks that the sampler agrees
            // with the mapping rather than with fixed coordinates.
            const PixelPoint p = m.photoPixelAt({target.left + i, target.top + j});
            ASSERT_EQ(out[static_cast<std::size_t>(j * stride + i)], Photo::code(p.x, p.y))
                << what << " at " << i << "," << j;
        }
    }
}

}  // namespace

TEST(ViewNearestSampler, DrawsThePixelTheMappingNames)
{
    const Photo small(7, 5);
    const Photo large(300, 200);
    // clang-format off
    const struct {
        const char* what;
        const Photo& photo;
        ViewMapping m;
        // The fitted case is bound by height: 300 x 61/200 = 91.5 rounds to 92, and (97-92)/2
        // places it at x 2, hence the target 2..94. The scale-20 case scrolls to 3001,1999, inside
        // the 5910 by 3930 range of a 6000 by 4000 drawing shown in 90 by 70.
        PixelRect target;
    } cases[] = {
        // 7 x 5 at scale 3: drawn 21 x 15 at (10, 12) in 41 x 40.
        {"enlarged, whole", small, MappingFor(small, ScaleMode::smScale, 3.0f, {41, 40}), {10, 12, 31, 27}},
        {"enlarged, a part", small, MappingFor(small, ScaleMode::smScale, 3.0f, {41, 40}), {14, 13, 20, 26}},
        {"enlarged by a fraction", small, MappingFor(small, ScaleMode::smScale, 2.6f, {41, 40}), {11, 13, 29, 26}},
        {"actual pixels", large, MappingFor(large, ScaleMode::smScale, 1.0f, {100, 80}, 40, 30), {0, 0, 100, 80}},
        {"fitted (reduced)", large, MappingFor(large, ScaleMode::smResize, 1.0f, {97, 61}), {2, 0, 94, 61}},
        {"scrolled, scale 20", large, MappingFor(large, ScaleMode::smScale, 20.0f, {90, 70}, 3001, 1999),
         {0, 0, 90, 70}},
    };
    // clang-format on
    for (const auto& c : cases)
        ExpectDrawnAsMapped(c.photo, c.m, c.target, c.what);
}

TEST(ViewNearestSampler, ScaleTwoRepeatsEachPixelTwice)
{
    const Photo photo(4, 3);
    const ViewMapping m = MappingFor(photo, ScaleMode::smScale, 2.0f, {8, 6});
    std::vector<std::uint32_t> out(48, 0u);
    // 4x3 at scale 2 fills the 8x6 client exactly with no offset, so view pixel i shows photo
    // pixel i/2.
    NearestSampler().sample(photo.view(), m, {0, 0, 8, 6}, {out.data(), 8, 6, 8});
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(out[static_cast<std::size_t>(j * 8 + i)], Photo::code(i / 2, j / 2)) << i << "," << j;
}

TEST(ViewNearestSampler, OffThePhotoTakesTheEdgeAndEmptyDrawsNothing)
{
    const Photo photo(4, 3);
    const ViewMapping m = MappingFor(photo, ScaleMode::smScale, 1.0f, {4, 3});
    std::vector<std::uint32_t> out(4, 0u);
    NearestSampler sampler;
    // Target x -2..2 on row 5 lies left of and below the 4x3 photo; out[0] gets column 0 of the
    // last row (2), and out[3], at x 1, gets column 1, so positions off the photo clamp to its
    // edge.
    sampler.sample(photo.view(), m, {-2, 5, 2, 6}, {out.data(), 4, 1, 4});
    EXPECT_EQ(out[0], Photo::code(0, 2));
    EXPECT_EQ(out[3], Photo::code(1, 2));

    std::vector<std::uint32_t> untouched(4, 7u);
    // An empty source and a zero-width target each leave the 7s untouched.
    sampler.sample(ConstPixels32{}, m, {0, 0, 4, 1}, {untouched.data(), 4, 1, 4});
    sampler.sample(photo.view(), m, {0, 0, 0, 1}, {untouched.data(), 4, 1, 4});
    EXPECT_EQ(untouched, std::vector<std::uint32_t>(4, 7u));
}
