/*
 * Checks how CoverOf splits a picture into opaque and blended rectangles, and how the sprite index
 * writes and reads them. The pictures come from Disc, with clear corners, a soft rim and an opaque
 * middle, or are filled with one colour. A cover without parts stands for a sprite that is drawn
 * whole, so tests that need parts first assert that there are some. The first test goes over each
 * pixel itself and does not rely on how the rectangles were found.
 */
#include "bake/art/Cover.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace bake;

namespace {

// The top byte is the alpha: ff here, and 80, about a half, in the colour below.
constexpr std::uint32_t kOpaque = 0xff336699;
constexpr std::uint32_t kHalf = 0x80102030;

// A disc of opaque pixels with a soft rim, in an empty square.
Picture Disc(int side)
{
    Picture picture(side, side);
    const float middle = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Half a pixel is added to measure from pixel centres. With a side of 600 the disc is
            // opaque up to 210 from the middle, half transparent up to 240 and clear beyond.
            const float distance = std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            picture.At(x, y) = distance < side * 0.35f ? kOpaque : distance < side * 0.4f ? kHalf : 0;
        }
    }
    return picture;
}

const SpriteCover::Part* PartAt(const SpriteCover& cover, int x, int y)
{
    // The first part that holds the pixel is returned, which is the only one as long as parts do
    // not overlap. The pointer leads into cover and is valid only while that lives; null means
    // that no part holds the pixel.
    for (const SpriteCover::Part& part : cover.parts) {
        if (x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height)
            return &part;
    }
    return nullptr;
}

} // namespace

// Every pixel that shows lies in one part, and an opaque part only where filtering reads opaque pixels alone.
TEST(CoverTest, HoldsAllThatShowsAndCallsOpaqueOnlyWhatFilteringKeepsOpaque)
{
    const Picture picture = Disc(600);
    const SpriteCover cover = CoverOf(picture, false, false);
    ASSERT_FALSE(cover.parts.empty());
    int covered = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // All holders are counted, as PartAt would hide an overlap, and a blended pixel drawn
            // twice comes out too strong.
            const int holding = static_cast<int>(std::ranges::count_if(cover.parts, [&](const SpriteCover::Part& p) {
                return x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
            }));
            ASSERT_LE(holding, 1) << x << "," << y;
            covered += holding;
            const SpriteCover::Part* part = PartAt(cover, x, y);
            // The rule goes one way: a clear pixel may lie in a part, but one that shows must not
            // be left out.
            if (picture.At(x, y) != 0) {
                ASSERT_NE(part, nullptr) << x << "," << y;
            }
            if (part == nullptr || !part->opaque)
                continue;
            // Filtering mixes a pixel with its neighbours, so all of the 3 by 3 pixels around it
            // must be opaque. The range is cut at the borders of the picture.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, picture.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, picture.width - 1); ++nx)
                    ASSERT_EQ(picture.At(nx, ny), kOpaque) << nx << "," << ny;
            }
        }
    }
    // The corners of the square are left out, and the middle is opaque.
    EXPECT_LT(covered, picture.width * picture.height * 0.75);
    ASSERT_NE(PartAt(cover, 300, 300), nullptr);
    EXPECT_TRUE(PartAt(cover, 300, 300)->opaque);
}

TEST(CoverTest, ABlendedPictureHasTheSameCoverAllBlended)
{
    const Picture picture = Disc(600);
    SpriteCover blended = CoverOf(picture, false, true);
    ASSERT_FALSE(blended.parts.empty());
    EXPECT_TRUE(std::ranges::none_of(blended.parts, &SpriteCover::Part::opaque));
    // Only the sums of the areas are compared, so the two covers may be divided differently.
    const auto area = [](const SpriteCover& cover) {
        int sum = 0;
        for (const SpriteCover::Part& part : cover.parts)
            sum += part.width * part.height;
        return sum;
    };
    EXPECT_EQ(area(blended), area(CoverOf(picture, false, false)));
}

TEST(CoverTest, SmallTilingAndFullyBlendedPicturesAreDrawnWhole)
{
    // The same disc gets parts at a side of 600, so here it is the size alone that leads to an
    // empty cover.
    EXPECT_TRUE(CoverOf(Disc(300), false, false).parts.empty());

    // With nothing opaque and nothing clear, splitting would gain nothing, whether the picture
    // tiles or not.
    Picture haze(600, 600);
    std::ranges::fill(haze.pixels, kHalf);
    EXPECT_TRUE(CoverOf(haze, false, false).parts.empty());
    EXPECT_TRUE(CoverOf(haze, true, false).parts.empty());

    Picture sea(64, 64);
    std::ranges::fill(sea.pixels, kOpaque);
    // A tiling picture is either opaque as a whole, even when small, or has no parts at all. One
    // half transparent pixel is enough to change it from the first to the second.
    const SpriteCover tiles = CoverOf(sea, true, false);
    EXPECT_TRUE(tiles.IsOpaque(64, 64));
    sea.At(3, 5) = kHalf;
    EXPECT_TRUE(CoverOf(sea, true, false).parts.empty());
}

TEST(CoverTest, GoesThroughTheIndex)
{
    // The pixel size has to match the disc, as the reader refuses parts that reach outside it. The
    // plain record shows that an empty cover survives next to a full one.
    SpriteRecord record{.path = "a/b", .atlas = "Atlases/a.0.png", .pixelWidth = 600, .pixelHeight = 600};
    record.cover = CoverOf(Disc(600), false, false);
    const SpriteRecord plain{.path = "a/c", .atlas = "Atlases/a.0.png"};
    EXPECT_EQ(ReadSpriteIndex(WriteSpriteIndex({record, plain})), (std::vector{record, plain}));
}

// A line that ends before its cover reads as a sprite drawn whole; a cover that reaches past the texture is damage.
TEST(CoverTest, TheIndexReadsLinesWithoutACoverAndRejectsPartsOutsideTheTexture)
{
    SpriteRecord record{.path = "a/b", .atlas = "Atlases/a.0.png", .pixelWidth = 600, .pixelHeight = 400};
    // Without its cover and its sheet's size.
    std::string line = WriteSpriteIndex({record});
    // Each round cuts off the last tab and what follows it.
    for (int column = 0; column < 3; ++column)
        line.resize(line.rfind('\t'));
    EXPECT_EQ(ReadSpriteIndex(line + "\n" + line), (std::vector{record, record}));

    // A part is written as x, y, width, height and a letter, o for opaque and b for blended. The
    // two columns after it are needed as soon as there is a cover, as the next check shows.
    EXPECT_TRUE(ReadSpriteIndex(line + "\t0,0,600,400,o\t600\t400").at(0).cover.IsOpaque(600, 400));
    EXPECT_THROW(ReadSpriteIndex(line + "\t0,0,600,400,o"), std::runtime_error);
    // The first part is one pixel too wide, and the second ends at 390 + 11 = 401 of 400 rows. In
    // the third, x + width exceeds a 32-bit int, so a check that simply adds the two in that type
    // would not be reliable.
    for (const char* parts : {"0,0,601,400,o", "10,390,20,11,b", "2147483647,0,1,1,o"})
        EXPECT_THROW(ReadSpriteIndex(line + "\t" + parts + "\t600\t400"), std::runtime_error) << parts;
}
