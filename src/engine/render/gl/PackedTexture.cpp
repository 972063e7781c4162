/*
 * Gives out rectangles of a texture with stb_rect_pack, keeping the packer's state beside the
 * pixels. Both forms of Add reserve a corner first and touch the texture only if there was room.
 * No single rectangle can be given back: Empty frees all of them at once.
 */
#include "engine/render/gl/PackedTexture.h"

#include <algorithm>
#include <vector>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

struct PackedTexture::Skyline {
    // With a node for every column the packer need not round widths up. The context points into
    // itself and into the nodes, so a Skyline must stay where it was built.
    Skyline(int width, int height) : nodes(width) { stbrp_init_target(&context, width, height, nodes.data(), width); }

    // One rectangle a call, since stb_rect_pack sorts those handed over together; this keeps the
    // order that AllFit relies on.
    bool Pack(stbrp_rect& rect) { return stbrp_pack_rects(&context, &rect, 1) != 0; }

    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

PackedTexture::PackedTexture(int width, int height, Format format, bool repeats, const void* pixels)
    : Texture(width, height, format, repeats, pixels), skyline(std::make_unique<Skyline>(width, height))
{
}

bool PackedTexture::AllFit(int width, int height, std::span<const Size> sizes)
{
    Skyline trial(width, height);
    return std::ranges::all_of(sizes, [&](Size size) {
        stbrp_rect rect{.w = size.columns, .h = size.rows};
        return trial.Pack(rect);
    });
}

PackedTexture::~PackedTexture() = default;

std::optional<PackedTexture::Corner> PackedTexture::Add(int columns, int rows, const void* pixels)
{
    const std::optional<Corner> corner = Reserve(columns, rows);
    if (corner)
        Write(corner->x, corner->y, columns, rows, pixels);
    return corner;
}

std::optional<PackedTexture::Corner> PackedTexture::Add(const Texture& source, Corner from, int columns, int rows)
{
    const std::optional<Corner> corner = Reserve(columns, rows);
    if (corner)
        Copy(source, from.x, from.y, corner->x, corner->y, columns, rows);
    return corner;
}

std::optional<PackedTexture::Corner> PackedTexture::Reserve(int columns, int rows)
{
    stbrp_rect rect{.w = columns, .h = rows};
    if (!skyline->Pack(rect))
        return std::nullopt;
    return Corner{rect.x, rect.y};
}

void PackedTexture::Empty()
{
    skyline = std::make_unique<Skyline>(width, height);
}
