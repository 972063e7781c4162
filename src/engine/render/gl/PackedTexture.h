#pragma once

#include "engine/render/gl/Texture.h"

#include <memory>
#include <optional>

// A texture that takes in rectangles one after another until it is full.
class PackedTexture : public Texture {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    PackedTexture(int width, int height, Format format = Format::Rgba, bool repeats = false);
    ~PackedTexture();

    // Nothing when there is no room.
    std::optional<Corner> Add(int columns, int rows, const void* pixels);
    // Takes the pixels from another texture.
    std::optional<Corner> Add(const Texture& source, Corner from, int columns, int rows);

private:
    std::optional<Corner> Reserve(int columns, int rows);

    struct Skyline;
    std::unique_ptr<Skyline> skyline;
};
