#include "bake/art/Picture.h"
#include "engine/render/Picture.h"

#include <gmock/gmock.h>
#include <png.h>

namespace {

bake::Picture Gradient(int width, int height)
{
    bake::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = static_cast<std::uint32_t>((x * 7 + y) % 256) << 24 | (x * 13 % 256) << 16 |
                               (y * 5 % 256) << 8 | ((x ^ y) & 0xff);
    }
    return picture;
}

} // namespace

// A sheet is written in bands that the game decodes side by side, each of its rows as the bake made it, and any reader
// sees the same pixels: in one band, in bands of a megabyte of pixels, with a last band of one row and one pixel wide.
TEST(BakedPng, IsWrittenInBandsThatAnyReaderReadsAlike)
{
    struct Case {
        int width;
        int height;
        int bands;
    };
    for (const Case& test : {Case{5, 3, 1}, Case{1024, 513, 5}, Case{1, 128 * 1024 + 1, 2}}) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
        const bake::Picture written = Gradient(test.width, test.height);
        const std::string png = written.ToPng();

        const std::optional<BandedPng> banded = BandedPng::Find(png);
        ASSERT_TRUE(banded);
        ASSERT_EQ(banded->BandCount(), test.bands);
        Picture read(test.width, test.height);
        for (int band = test.bands - 1; band >= 0; --band)
            EXPECT_TRUE(banded->DecodeBand(band, read));
        for (std::size_t i = 0; i < written.pixels.size(); ++i) {
            const std::uint32_t pixel = written.pixels[i];
            const Pixel expected{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                 static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
            ASSERT_EQ(read.pixels[i], expected) << i;
        }

        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0);
        image.format = PNG_FORMAT_RGBA;
        Picture byLibpng(test.width, test.height);
        ASSERT_NE(png_image_finish_read(&image, nullptr, byLibpng.pixels.data(), 0, nullptr), 0);
        EXPECT_EQ(byLibpng.pixels, read.pixels);
    }
}
