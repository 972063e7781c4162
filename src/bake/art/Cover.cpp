#include "bake/art/Cover.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace bake {
namespace {

// The side of the squares, in pixels.
constexpr int kSquare = 16;
// Smaller pictures, and those that the parts would cover nearly all blended, are drawn whole: their few pixels would
// not pay for the parts' corners, nor for the draw calls that opaque parts apart from the rest cost where such
// pictures overlap, as units and icons do. Grounds, the sea and backdrops are larger.
constexpr int kLeastPixels = 512 * 512;
constexpr double kMostBlendedShare = 0.85;
constexpr std::size_t kMostParts = 256;

enum class Look { Empty, Blended, Opaque };

std::uint32_t AlphaOf(std::uint32_t pixel)
{
    return pixel >> 24;
}

// Filtering reads a pixel's neighbours too, so a square counts them: of a tiling picture, those across its edges.
Look LookOf(const Picture& picture, bool repeat, int left, int top, int right, int bottom)
{
    const int margin = repeat ? 1 : 0;
    bool isEmpty = true;
    bool isOpaque = true;
    for (int y = std::max(top - 1, -margin); y < std::min(bottom + 1, picture.height + margin); ++y) {
        for (int x = std::max(left - 1, -margin); x < std::min(right + 1, picture.width + margin); ++x) {
            const std::uint32_t pixel =
                picture.At((x + picture.width) % picture.width, (y + picture.height) % picture.height);
            isEmpty = isEmpty && pixel == 0;
            isOpaque = isOpaque && AlphaOf(pixel) == 255;
        }
    }
    return isEmpty ? Look::Empty : isOpaque ? Look::Opaque : Look::Blended;
}

} // namespace

SpriteCover CoverOf(const Picture& picture, bool repeat, bool isBlended)
{
    const int width = picture.width;
    const int height = picture.height;
    if (repeat) {
        const bool isOpaque =
            std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return AlphaOf(pixel) == 255; });
        if (isOpaque && !isBlended)
            return {{{0, 0, width, height, true}}};
    }
    if (width * height < kLeastPixels)
        return {};

    const auto lookAt = [&](int left, int top, int right, int bottom) {
        const Look look = LookOf(picture, repeat, left, top, right, bottom);
        return isBlended && look == Look::Opaque ? Look::Blended : look;
    };

    // Runs of squares of one look in each row, which grow downwards while the next row has the same run.
    SpriteCover cover;
    std::map<std::tuple<int, int, bool>, std::size_t> open;
    for (int top = 0; top < height; top += kSquare) {
        const int bottom = std::min(top + kSquare, height);
        std::map<std::tuple<int, int, bool>, std::size_t> next;
        for (int left = 0; left < width;) {
            const Look look = lookAt(left, top, std::min(left + kSquare, width), bottom);
            int right = std::min(left + kSquare, width);
            while (right < width && lookAt(right, top, std::min(right + kSquare, width), bottom) == look)
                right = std::min(right + kSquare, width);
            if (look != Look::Empty) {
                const std::tuple key{left, right, look == Look::Opaque};
                if (const auto above = open.find(key); above != open.end()) {
                    cover.parts[above->second].height = bottom - cover.parts[above->second].y;
                    next[key] = above->second;
                } else {
                    next[key] = cover.parts.size();
                    cover.parts.push_back({left, top, right - left, bottom - top, look == Look::Opaque});
                }
            }
            left = right;
        }
        open = std::move(next);
    }

    double blended = 0;
    for (const SpriteCover::Part& part : cover.parts)
        blended += part.opaque ? 0 : static_cast<double>(part.width) * part.height;
    if (cover.parts.size() > kMostParts || blended > kMostBlendedShare * width * height)
        return {};
    return cover;
}

} // namespace bake
