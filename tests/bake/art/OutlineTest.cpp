/*
 * Reads short SVG paths with Outline::FromPathData and compares the bounds of the result with ones
 * worked out by hand.
 */
#include "bake/art/Outline.h"

#include <gtest/gtest.h>

using namespace bake;

TEST(OutlineTest, FollowsEveryKindOfPathCommand)
{
    // In the first path z returns to 1.5, 0.5, so the last line ends at 0.5, which is the left
    // bound. In "0 108 0" the two arc flags run into the next number: 1, 0, then 8.
    const std::pair<const char*, Rect> cases[] = {
        {"m1.5.5 2-2H9v4z l-1 0", Rect::FromCorners({0.5f, -1.5f}, {9, 2.5f})},
        {"M0 0q5 10 10 0t10 0", Rect::FromCorners({0, -5}, {20, 5})},
        {"M0 0c0 8 10 8 10 0s10-8 10 0", Rect::FromCorners({0, -6}, {20, 6})},
        {"M0 0a5 5 0 0 1 8 0", Rect::FromCorners({0, -2}, {8, 0})},
        {"M0 0a5 5 0 1 1 8 0", Rect::FromCorners({-1, -8}, {9, 0})},
        {"M0 0a5 5 0 108 0", Rect::FromCorners({-1, 0}, {9, 8})},
        {"M0 0A1 2 90 0 0 20 0", Rect::FromCorners({0, 0}, {20, 5})}, // too small to reach, so it grows
    };
    for (const auto& [data, expected] : cases) {
        const Rect bounds = Outline::FromPathData(data).Bounds();
        EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.Max(), expected.Max()), 0.1f) << data;
    }
}
