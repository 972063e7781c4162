#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <cstring>
#include <functional>
#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

using testing::HasSubstr;

// Sheets are read straight into the picture: each pixel comes back as it was written, a half-clear one too, and a
// damaged file names itself.
TEST(Picture, ASheetReadsBackAsWrittenAndADamagedOneNamesItsFile)
{
    const TempFolder folder;
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(folder.Path());
    Picture written(3, 2, {0, 0, 255, 255});
    written.At(0, 0) = {255, 0, 0, 255};
    written.At(2, 1) = {10, 20, 30, 40};
    written.SavePng(folder / "sheet.png");
    Files::Write(folder / "damaged.png", "\x89PNG but no more");

    const Picture read = Picture::LoadPng("sheet.png");
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, written.pixels);
    EXPECT_THAT([] { Picture::LoadPng("damaged.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("damaged.png: the picture cannot be read")));
    EXPECT_THAT([] { Picture::LoadPng("absent.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("absent.png: the picture cannot be read")));
    Resources::SetFolder(shipped);
}

namespace {

void AppendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

std::string ChunkOf(std::string_view type, std::string_view data)
{
    std::string chunk;
    AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type);
    chunk.append(data);
    AppendBigEndian(chunk, crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), chunk.size() - 4));
    return chunk;
}

// A banded PNG of 8-bit RGBA made by hand: each row's filter and then bytes that count, whatever they are, as filtered.
struct HandMade {
    int width = 4;
    int height = 6;
    int bandRows = 2;
    // Each row's filter, from the top; when none, every filter that a band allows there.
    std::vector<int> filters;
    // Where the bands begin, when not where they do.
    std::function<void(std::vector<std::uint32_t>&)> moveStarts;
    std::string before;
    std::uint8_t interlace = 0;
    // Deflate bytes put after the first band's rows, as a part of that band.
    std::string afterFirstBand;

    std::string Bytes() const
    {
        z_stream deflating{};
        deflateInit(&deflating, 3);
        std::string stream(deflateBound(&deflating, height * (1 + 4 * width)) + 64 * height, '\0');
        deflating.next_out = reinterpret_cast<Bytef*>(stream.data());
        deflating.avail_out = static_cast<uInt>(stream.size());
        std::vector<std::uint32_t> starts;
        for (int first = 0; first < height; first += bandRows) {
            starts.push_back(first == 0 ? 2 : static_cast<std::uint32_t>(stream.size() - deflating.avail_out));
            std::string rows;
            for (int y = first; y < std::min(first + bandRows, height); ++y) {
                rows.push_back(static_cast<char>(y < static_cast<int>(filters.size()) ? filters[y]
                                                 : y % bandRows == 0                  ? y % 2
                                                                                      : y % 5));
                for (int i = 0; i < 4 * width; ++i)
                    rows.push_back(static_cast<char>(i * 37 + y * 101));
            }
            deflating.next_in = reinterpret_cast<Bytef*>(rows.data());
            deflating.avail_in = static_cast<uInt>(rows.size());
            deflate(&deflating, first + bandRows >= height ? Z_FINISH : Z_FULL_FLUSH);
            if (first == 0) {
                std::memcpy(deflating.next_out, afterFirstBand.data(), afterFirstBand.size());
                deflating.next_out += afterFirstBand.size();
                deflating.avail_out -= static_cast<uInt>(afterFirstBand.size());
            }
        }
        stream.resize(stream.size() - deflating.avail_out);
        deflateEnd(&deflating);
        if (moveStarts)
            moveStarts(starts);

        std::string header;
        AppendBigEndian(header, width);
        AppendBigEndian(header, height);
        header.append({8, 6, 0, 0, static_cast<char>(interlace)});
        std::string bands;
        AppendBigEndian(bands, bandRows);
        for (const std::uint32_t start : starts)
            AppendBigEndian(bands, start);
        const std::size_t half = stream.size() / 2;
        return "\x89PNG\r\n\x1a\n" + ChunkOf("IHDR", header) + before + ChunkOf(BandedPng::kChunk, bands) +
               ChunkOf("IDAT", stream.substr(0, half)) + ChunkOf("IDAT", stream.substr(half)) + ChunkOf("IEND", "");
    }
};

std::optional<Picture> ReadByLibpng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0)
            return picture;
    }
    png_image_free(&image);
    return std::nullopt;
}

// Whether all its bands decode, as a sheet's do.
bool DecodesInBands(std::string_view bytes)
{
    const std::optional<BandedPng> banded = BandedPng::Find(bytes);
    if (!banded)
        return false;
    Picture picture(banded->Width(), banded->Height());
    for (int band = 0; band < banded->BandCount(); ++band) {
        if (!banded->DecodeBand(band, picture))
            return false;
    }
    return true;
}

// With one byte of the first chunk of the type changed: its length's first at -4, its data's from 4 on.
std::string Damaged(std::string bytes, std::string_view type, int at, char value)
{
    bytes[bytes.find(type) + at] = value;
    return bytes;
}

} // namespace

// Read in bands or not, a file comes out as libpng reads it, bit for bit, or fails as it does: bands are read only from
// a file as the bake writes it, and anything else about it is left to libpng, which reads it as any reader would.
TEST(Picture, APngReadInBandsComesOutAsLibpngReadsIt)
{
    enum class Outcome { kInBands, kByLibpng, kFails };
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
    };
    const std::string made = HandMade{}.Bytes();
    const auto movedStarts = [](std::function<void(std::vector<std::uint32_t>&)> move) {
        return HandMade{.moveStarts = std::move(move)}.Bytes();
    };
    const Case cases[] = {
        {"bands of every filter", made, Outcome::kInBands},
        {"one band", HandMade{.height = 2}.Bytes(), Outcome::kInBands},
        {"a last band of one row", HandMade{.height = 7, .bandRows = 3}.Bytes(), Outcome::kInBands},
        {"a width of 1", HandMade{.width = 1, .height = 5}.Bytes(), Outcome::kInBands},
        {"the top row filtered from above", HandMade{.filters = {4, 3, 0, 2, 1, 4}}.Bytes(), Outcome::kInBands},
        {"a band that begins filtered from above", HandMade{.filters = {0, 0, 2}}.Bytes(), Outcome::kByLibpng},
        {"a band that begins where another does", movedStarts([](auto& starts) { starts[2] = starts[1]; }),
         Outcome::kByLibpng},
        {"a band that begins past a flush", movedStarts([](auto& starts) { ++starts[1]; }), Outcome::kByLibpng},
        {"a band that begins too soon", movedStarts([](auto& starts) { --starts[2]; }), Outcome::kByLibpng},
        {"a band that begins past the end", movedStarts([](auto& starts) { starts[2] = 1 << 30; }), Outcome::kByLibpng},
        // An empty block of fixed codes ends two bits into a byte, where a reader of the whole stream goes on with the
        // next block, whose bits it reads otherwise than a reader of the next band does.
        {"a band that ends within a byte", HandMade{.afterFirstBand = std::string("\x02\x00", 2)}.Bytes(),
         Outcome::kFails},
        {"a band too few", movedStarts([](auto& starts) { starts.pop_back(); }), Outcome::kByLibpng},
        {"a band too many", movedStarts([](auto& starts) { starts.push_back(starts.back() + 1); }), Outcome::kByLibpng},
        {"a first band after the header", movedStarts([](auto& starts) { starts[0] = 0; }), Outcome::kByLibpng},
        {"the bands' chunk damaged", Damaged(made, BandedPng::kChunk, 6, 9), Outcome::kByLibpng},
        {"a gamma", HandMade{.before = ChunkOf("gAMA", std::string("\0\0\xaf\xc8", 4))}.Bytes(), Outcome::kByLibpng},
        {"interlaced", HandMade{.interlace = 1}.Bytes(), Outcome::kFails},
        {"an unknown filter", HandMade{.filters = {0, 5}}.Bytes(), Outcome::kFails},
        {"rows damaged", Damaged(made, "IDAT", 9, 0x7f), Outcome::kFails},
        {"cut short", made.substr(0, made.size() - 30), Outcome::kFails},
        {"a chunk longer than the file", Damaged(made, "IDAT", -4, 0x40), Outcome::kFails},
        {"nothing after the signature", made.substr(0, 8), Outcome::kFails},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);

        EXPECT_EQ(DecodesInBands(test.bytes), test.outcome == Outcome::kInBands);
        const std::optional<Picture> expected = ReadByLibpng(test.bytes);
        ASSERT_EQ(expected.has_value(), test.outcome != Outcome::kFails);
        if (expected)
            EXPECT_EQ(Picture::FromPng(test.bytes, "made.png").pixels, expected->pixels);
        else
            EXPECT_THROW(Picture::FromPng(test.bytes, "made.png"), Error);
    }
}

// The largest of the baked sheets, which the game decodes in bands.
TEST(Picture, ABakedSheetDecodesInBandsAsLibpngReadsIt)
{
    const std::optional<std::string> bytes = Files::Read(Resources::Folder() + "/Atlases/ui/title.0.png");
    ASSERT_TRUE(bytes);
    const std::optional<BandedPng> banded = BandedPng::Find(*bytes);
    ASSERT_TRUE(banded);
    EXPECT_GT(banded->BandCount(), 8);
    EXPECT_TRUE(DecodesInBands(*bytes));
    EXPECT_EQ(Picture::FromPng(*bytes, "title").pixels, ReadByLibpng(*bytes)->pixels);
}
