#include "bake/art/Picture.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <zlib.h>

namespace bake {

namespace {

// The game decodes the bands of a sheet side by side: this many pixels make a band's worth of work, about a
// millisecond, small enough that a large sheet's bands spread evenly over the threads.
constexpr int kBandPixels = 128 * 1024;
// Read by the game; it names where the bands begin in the deflate stream. Ancillary, private and unsafe to copy, since
// an editor that rewrites the rows would leave it wrong.
constexpr std::string_view kBandsChunk = "bnDS";

void AppendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t typed = png.size();
    png.append(type);
    png.append(data);
    const auto* start = reinterpret_cast<const Bytef*>(png.data() + typed);
    AppendBigEndian(png, crc32(0, start, static_cast<uInt>(png.size() - typed)));
}

} // namespace

// Unfiltered rows at a low level, which the game inflates fastest and which are no larger than filtered ones for this
// art. Each band of rows after the first starts after a full flush of the stream, so that it inflates without what came
// before it; the cost is a few bytes a band.
std::string Picture::ToPng() const
{
    if (width <= 0 || height <= 0)
        throw Error("a picture of no pixels cannot be written");
    const int bandRows = std::clamp(kBandPixels / width, 1, height);

    z_stream deflating{};
    if (deflateInit(&deflating, 3) != Z_OK)
        throw Error("the picture cannot be compressed");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&deflating, deflateEnd);
    std::string stream;
    std::string rows;
    const auto deflateRows = [&](int flush) {
        deflating.next_in = reinterpret_cast<Bytef*>(rows.data());
        deflating.avail_in = static_cast<uInt>(rows.size());
        for (;;) {
            const std::size_t before = stream.size();
            const std::size_t room = std::max<std::size_t>(deflateBound(&deflating, deflating.avail_in), 1 << 16);
            stream.resize(before + room);
            deflating.next_out = reinterpret_cast<Bytef*>(stream.data() + before);
            deflating.avail_out = static_cast<uInt>(room);
            const int result = deflate(&deflating, flush);
            stream.resize(stream.size() - deflating.avail_out);
            if (result == Z_STREAM_END || (flush != Z_FINISH && deflating.avail_in == 0 && deflating.avail_out > 0))
                return;
            if (result != Z_OK && result != Z_BUF_ERROR)
                throw Error("the picture cannot be compressed");
        }
    };

    // The rows of a band, and where each band begins in the stream: the first after its two bytes of header.
    std::string bands;
    AppendBigEndian(bands, static_cast<std::uint32_t>(bandRows));
    for (int first = 0; first < height; first += bandRows) {
        AppendBigEndian(bands, static_cast<std::uint32_t>(first == 0 ? 2 : stream.size()));
        rows.clear();
        for (int y = first; y < std::min(first + bandRows, height); ++y) {
            rows.push_back(0);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = At(x, y);
                for (const int shift : {16, 8, 0, 24})
                    rows.push_back(static_cast<char>(pixel >> shift & 0xff));
            }
        }
        deflateRows(first + bandRows >= height ? Z_FINISH : Z_FULL_FLUSH);
    }

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, RGBA, deflate, the one filter method, not interlaced.
    header.append({8, 6, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    // Perceptual, as any sRGB art.
    AppendChunk(png, "sRGB", std::string(1, '\0'));
    AppendChunk(png, kBandsChunk, bands);
    constexpr std::size_t kMostChunkBytes = 1 << 20;
    for (std::size_t at = 0; at < stream.size(); at += kMostChunkBytes)
        AppendChunk(png, "IDAT", std::string_view(stream).substr(at, kMostChunkBytes));
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace bake
