#include "engine/render/gl/PackedTexture.h"

#include <vector>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

struct PackedTexture::Skyline {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

PackedTexture::PackedTexture(int width, int height, Format format, bool repeats)
    : Texture(width, height, format, repeats), skyline(std::make_unique<Skyline>())
{
    skyline->nodes.resize(width);
    stbrp_init_target(&skyline->context, width, height, skyline->nodes.data(), width);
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
    if (stbrp_pack_rects(&skyline->context, &rect, 1) == 0)
        return std::nullopt;
    return Corner{rect.x, rect.y};
}
