#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <png.h>
#include <ranges>
#include <zlib.h>

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// Far larger than any sheet, and small enough that a row's bytes fit an int; what is larger is left to libpng.
constexpr std::uint32_t kMostSide = 1 << 20;
constexpr std::uint64_t kMostPixels = 1 << 26;

std::uint32_t BigEndian(const char* bytes)
{
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

// The chunks of a PNG file, each checked against its CRC; none when any is cut short or damaged.
std::optional<std::vector<Chunk>> ChunksOf(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return std::nullopt;
    std::vector<Chunk> chunks;
    for (std::size_t at = kSignature.size(); at < bytes.size();) {
        if (bytes.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = BigEndian(bytes.data() + at);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::string_view typed = bytes.substr(at + 4, 4 + length);
        const std::uint32_t crc = BigEndian(bytes.data() + at + 8 + length);
        if (crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())) != crc)
            return std::nullopt;
        chunks.push_back({typed.substr(0, 4), typed.substr(4)});
        at += 12 + length;
        if (chunks.back().type == "IEND")
            return chunks;
    }
    return std::nullopt;
}

// The PNG filters, undone in place; `above` is the row above, already undone, or none for the first.
bool Unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, int bytes)
{
    constexpr int kStep = sizeof(Pixel);
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (int i = kStep; i < bytes; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - kStep]);
        return true;
    case 2:
        if (above) {
            for (int i = 0; i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        }
        return true;
    case 3:
        for (int i = 0; i < bytes; ++i) {
            const int left = i >= kStep ? row[i - kStep] : 0;
            row[i] = static_cast<std::uint8_t>(row[i] + (left + (above ? above[i] : 0)) / 2);
        }
        return true;
    case 4:
        for (int i = 0; i < bytes; ++i) {
            const int left = i >= kStep ? row[i - kStep] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= kStep ? above[i - kStep] : 0;
            const int p = left + up - upLeft;
            const int toLeft = std::abs(p - left);
            const int toUp = std::abs(p - up);
            const int toUpLeft = std::abs(p - upLeft);
            const int predicted = toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
            row[i] = static_cast<std::uint8_t>(row[i] + predicted);
        }
        return true;
    default:
        return false;
    }
}

Picture ReadWithLibpng(std::string_view bytes, const std::string& name)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Picture picture(static_cast<int>(image.width), static_cast<int>(image.height), Picture::Unwritten{});
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0)
            return picture;
    }
    png_image_free(&image);
    throw Error(name + ": the picture cannot be read (" + image.message + ")");
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Picture> PixelsOf(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Picture picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.Pitch());
    return picture;
}

} // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

Picture::Picture(int width, int height, Unwritten)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height)
{
}

// Straight into the picture: sheets are decoded while the game waits for them, and a surface in between would cost
// 40% more.
Picture Picture::LoadPng(const std::string& dataFile)
{
    return ReadPng(Resources::Folder() + "/" + dataFile);
}

Picture Picture::ReadPng(const std::string& path)
{
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes)
        throw Error(path + ": the picture cannot be read (there is no such file)");
    return FromPng(*bytes, path);
}

// A damaged band is left to libpng, which reads what it can of the file as any reader would, or names the fault.
Picture Picture::FromPng(std::string_view bytes, const std::string& name)
{
    if (const std::optional<BandedPng> banded = BandedPng::Find(bytes)) {
        Picture picture(banded->Width(), banded->Height(), Unwritten{});
        bool isWhole = true;
        for (int band = 0; band < banded->BandCount() && isWhole; ++band)
            isWhole = banded->DecodeBand(band, picture);
        if (isWhole)
            return picture;
    }
    return ReadWithLibpng(bytes, name);
}

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get())))
        return std::nullopt;
    return PixelsOf({IMG_Load_RW(file.get(), 0), SDL_FreeSurface});
}

void Picture::SavePng(const std::string& path) const
{
    std::error_code reportedBySaving;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             Pitch(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(path + ": the picture cannot be written (" + SDL_GetError() + ")");
}

void Picture::Premultiply()
{
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = *channel * pixel.a / 255;
    }
}

void Picture::Unpremultiply()
{
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = pixel.a == 0 ? 0 : std::min(*channel * 255 / pixel.a, 255);
    }
}

std::optional<BandedPng> BandedPng::Find(std::string_view bytes)
{
    const std::optional<std::vector<Chunk>> chunks = ChunksOf(bytes);
    if (!chunks || chunks->front().type != "IHDR" || chunks->front().data.size() != 13)
        return std::nullopt;
    const std::string_view header = chunks->front().data;
    const std::uint32_t width = BigEndian(header.data());
    const std::uint32_t height = BigEndian(header.data() + 4);
    // 8 bits a channel, RGBA, deflate, the one filter method, not interlaced.
    constexpr std::array<char, 5> kExpected = {8, 6, 0, 0, 0};
    if (width == 0 || height == 0 || width > kMostSide || height > kMostSide ||
        static_cast<std::uint64_t>(width) * height > kMostPixels ||
        !std::equal(kExpected.begin(), kExpected.end(), header.begin() + 8))
        return std::nullopt;

    BandedPng png;
    png.width = static_cast<int>(width);
    png.height = static_cast<int>(height);
    std::string_view bands;
    // The IDAT chunks follow one another.
    bool isPastData = false;
    // What else could change the pixels that a reader makes of the file leaves it to libpng: a palette, a
    // transparent colour, a gamma or a colour profile. sRGB changes nothing at 8 bits.
    for (const Chunk& chunk : *chunks | std::views::drop(1)) {
        if (chunk.type == "IDAT") {
            if (isPastData)
                return std::nullopt;
            png.stream.append(chunk.data);
            continue;
        }
        if (chunk.type == kChunk && bands.empty() && png.stream.empty())
            bands = chunk.data;
        else if (chunk.type != "sRGB" && chunk.type != "IEND")
            return std::nullopt;
        isPastData = !png.stream.empty();
    }

    // The rows of a band and the bands' starts in the stream, after the zlib header and before its checksum.
    constexpr std::size_t kZlibHeader = 2;
    constexpr std::size_t kZlibChecksum = 4;
    if (bands.size() < 8 || (bands.size() - 4) % 4 != 0 || png.stream.size() < kZlibHeader + kZlibChecksum)
        return std::nullopt;
    const auto cmf = static_cast<unsigned char>(png.stream[0]);
    const auto flg = static_cast<unsigned char>(png.stream[1]);
    if ((cmf & 0x0f) != Z_DEFLATED || (cmf >> 4) > 7 || (flg & 0x20) != 0 || (cmf * 256 + flg) % 31 != 0)
        return std::nullopt;
    const std::uint32_t bandRows = BigEndian(bands.data());
    const std::size_t bandCount = (bands.size() - 4) / 4;
    if (bandRows == 0 || bandRows > height || bandCount != (height + bandRows - 1) / bandRows)
        return std::nullopt;
    png.bandRows = static_cast<int>(bandRows);
    std::size_t last = 0;
    for (std::size_t band = 0; band < bandCount; ++band) {
        const std::uint32_t start = BigEndian(bands.data() + 4 + 4 * band);
        if (band == 0 ? start != kZlibHeader : start <= last)
            return std::nullopt;
        png.starts.push_back(last = start);
    }
    if (last >= png.stream.size() - kZlibChecksum)
        return std::nullopt;
    png.stream.resize(png.stream.size() - kZlibChecksum);
    return png;
}

// The band is inflated a few rows at a time into a small buffer, which stays in the cache, and each row is then
// unfiltered into the picture.
bool BandedPng::DecodeBand(int band, Picture& picture) const
{
    if (band < 0 || band >= BandCount() || picture.width != width || picture.height != height)
        return false;
    const int firstRow = band * bandRows;
    const int endRow = std::min(firstRow + bandRows, height);
    const int pitch = picture.Pitch();
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(pitch);
    constexpr std::size_t kBufferBytes = 64 * 1024;
    thread_local std::vector<std::uint8_t> buffer;
    buffer.resize(std::max(kBufferBytes, 2 * rowBytes));

    const std::size_t start = starts[band];
    const std::size_t end = band + 1 < BandCount() ? starts[band + 1] : stream.size();
    z_stream inflating{};
    if (inflateInit2(&inflating, -MAX_WBITS) != Z_OK)
        return false;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&inflating, inflateEnd);
    inflating.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data() + start));
    inflating.avail_in = static_cast<uInt>(end - start);

    int result = Z_OK;
    // Where the inflating stands after the last input that it took: called again without any, it reads as within a
    // block even when it is between two.
    int state = 0;
    const auto inflateSome = [&] {
        const uInt before = inflating.avail_in;
        result = inflate(&inflating, Z_SYNC_FLUSH);
        if (inflating.avail_in != before)
            state = inflating.data_type;
    };
    std::size_t held = 0;
    for (int y = firstRow; y < endRow;) {
        if (result != Z_OK)
            return false;
        inflating.next_out = buffer.data() + held;
        inflating.avail_out = static_cast<uInt>(buffer.size() - held);
        inflateSome();
        if (result != Z_OK && result != Z_STREAM_END)
            return false;
        held = buffer.size() - inflating.avail_out;
        std::size_t used = 0;
        for (; y < endRow && held - used >= rowBytes; ++y, used += rowBytes) {
            const std::uint8_t* filtered = buffer.data() + used;
            auto* row = reinterpret_cast<std::uint8_t*>(&picture.pixels[static_cast<std::size_t>(y) * width]);
            // Above a band's first row lies another band, which may not be decoded yet.
            if (y == firstRow && y > 0 && filtered[0] >= 2)
                return false;
            std::memcpy(row, filtered + 1, pitch);
            if (!Unfilter(filtered[0], row, y == 0 ? nullptr : row - pitch, pitch))
                return false;
        }
        held -= used;
        // Bytes after the band's rows, or rows cut short.
        if (y == endRow ? held > 0 : result == Z_STREAM_END && held < rowBytes)
            return false;
        std::memmove(buffer.data(), buffer.data() + used, held);
    }
    // The band ends where the next begins, with its rows and nothing more, and only the last ends the stream: so the
    // bands hold the stream's rows, each once, as a reader of the whole stream finds them.
    if (result == Z_OK) {
        std::uint8_t more = 0;
        inflating.next_out = &more;
        inflating.avail_out = 1;
        inflateSome();
        if (inflating.avail_out != 1)
            return false;
    }
    // And a band before the last ends between two blocks, on a whole byte: a reader of the whole stream that is left
    // within a block, or with bits of a byte still to read, would go on from there and not where the next band begins.
    constexpr int kBitsLeft = 7;
    constexpr int kInLastBlock = 64;
    constexpr int kBetweenBlocks = 128;
    constexpr int kWithinStoredBytes = 256;
    const bool isBetweenBlocks =
        (state & (kBitsLeft | kInLastBlock | kBetweenBlocks | kWithinStoredBytes)) == kBetweenBlocks;
    const bool isLast = band + 1 == BandCount();
    return inflating.avail_in == 0 &&
           (isLast ? result == Z_STREAM_END : (result == Z_OK || result == Z_BUF_ERROR) && isBetweenBlocks);
}
