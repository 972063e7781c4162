/*
 * Packs rendered sprites into page images and writes the index records that say where each one
 * lies. PackAtlas gives a tiling sprite a page of its own, turns the others into padded boxes, and
 * calls FillPage and DrawPage until no box waits. Only the first of several equal pictures is
 * placed. IndexOf therefore runs last, when the records of those first sprites hold their final
 * page and position, and copies these to the repeats.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int kPageSide = 2048;

// The edge pixels are repeated around each picture, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

using Boxes = std::vector<stbrp_rect>;

// Takes the boxes that fit on one page out of `waiting`. One that is larger than a page makes its page grow.
Boxes FillPage(Boxes& waiting)
{
    // The width aims at a roughly square page with some room for waste: boxes of 1,000,000 pixels
    // in all give about 1.15 * 1000 = 1150. The height stays at the full side, since DrawPage cuts
    // off what is unused. Both are at least those of the largest box, so each call places a box
    // and the loop in PackAtlas comes to an end.
    double area = 0;
    int width = 0;
    int height = kPageSide;
    for (const stbrp_rect& box : waiting) {
        area += box.w * box.h;
        width = std::max<int>(width, box.w);
        height = std::max<int>(height, box.h);
    }
    width = std::max(width, std::min(kPageSide, Math::CeilInt(1.15 * std::sqrt(area))));

    stbrp_context packer;
    // With as many nodes as the page has columns, the packer need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    Boxes placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    return placed;
}

Picture DrawPage(const Boxes& boxes, const std::vector<RenderedSprite>& sprites)
{
    int width = 0;
    int height = 0;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    Picture page(width, height);
    for (const stbrp_rect& box : boxes) {
        const Picture& picture = sprites[box.id].picture;
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                // Box columns 0, 1 and 2 all read picture column 0, which makes the padding on the
                // left; the clamp does the same at the other edges.
                page.At(box.x + x, box.y + y) = picture.At(std::clamp(x - kPadding, 0, picture.width - 1),
                                                           std::clamp(y - kPadding, 0, picture.height - 1));
            }
        }
    }
    return page;
}

// The first sprite with the same picture, which may be this one.
const RenderedSprite& Original(const RenderedSprite& sprite, const std::vector<RenderedSprite>& sprites)
{
    // The sprite must be an element of the vector itself: the search then stops at its own address
    // at the latest and never gives the end.
    return *std::ranges::find_if(sprites, [&](const RenderedSprite& other) {
        return &other == &sprite || (other.record.repeat == sprite.record.repeat && other.picture == sprite.picture);
    });
}

std::string IndexOf(const std::vector<RenderedSprite>& sprites)
{
    std::vector<SpriteRecord> records;
    for (const RenderedSprite& sprite : sprites) {
        // A repeat keeps its own pivot, offset and other fields, and takes only the page and the
        // position from the stored sprite.
        const SpriteRecord& stored = Original(sprite, sprites).record;
        for (const std::string& path : sprite.paths) {
            SpriteRecord& record = records.emplace_back(sprite.record);
            record.path = path;
            record.atlas = stored.atlas;
            record.atlasWidth = stored.atlasWidth;
            record.atlasHeight = stored.atlasHeight;
            record.pixelX = stored.pixelX;
            record.pixelY = stored.pixelY;
        }
    }
    return WriteSpriteIndex(records);
}

} // namespace

Outputs PackAtlas(const std::string& name, std::vector<RenderedSprite> sprites)
{
    Outputs outputs;
    const auto addPage = [&](const Picture& page, SpriteRecord& record) {
        // The number of outputs so far is the page number, so the first page of "units" is
        // Atlases/units.0.png.
        outputs.push_back({fmt::format("Atlases/{}.{}.png", name, outputs.size()), page.ToPng()});
        record.atlas = outputs.back().path;
        record.atlasWidth = page.width;
        record.atlasHeight = page.height;
    };

    Boxes waiting;
    for (int index = 0; index < std::ssize(sprites); ++index) {
        RenderedSprite& sprite = sprites[index];
        if (&Original(sprite, sprites) != &sprite)
            continue;
        // A tiling picture wraps at the edges of its texture, so it must fill a page alone and
        // gets no padding.
        if (sprite.record.repeat)
            addPage(sprite.picture, sprite.record);
        else
            waiting.push_back({index, sprite.picture.width + 2 * kPadding, sprite.picture.height + 2 * kPadding});
    }
    while (!waiting.empty()) {
        const Boxes placed = FillPage(waiting);
        SpriteRecord page;
        addPage(DrawPage(placed, sprites), page);
        for (const stbrp_rect& box : placed) {
            SpriteRecord& record = sprites[box.id].record;
            record.atlas = page.atlas;
            record.atlasWidth = page.atlasWidth;
            record.atlasHeight = page.atlasHeight;
            // The index points at the picture inside its padding: a box at 100 gives 102.
            record.pixelX = box.x + kPadding;
            record.pixelY = box.y + kPadding;
        }
    }
    outputs.push_back({std::string(kSpriteIndexFile), IndexOf(sprites)});
    return outputs;
}

} // namespace bake
