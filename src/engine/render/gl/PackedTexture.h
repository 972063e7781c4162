#pragma once

#include "engine/render/gl/Texture.h"

#include <memory>
#include <optional>
#include <span>

// A texture that takes in rectangles one after another until it is full.
class PackedTexture : public Texture {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    struct Size {
        int columns = 0;
        int rows = 0;
    };

    // Whether rectangles of these sizes, added in this order to an empty texture, would all find room. The same order
    // gives them the same corners whenever it is repeated.
    static bool AllFit(int width, int height, std::span<const Size> sizes);

    // With pixels for all of it, or else with none written yet.
    PackedTexture(int width, int height, Format format = Format::Rgba, bool repeats = false,
                  const void* pixels = nullptr);
    ~PackedTexture();

    // Nothing when there is no room.
    std::optional<Corner> Add(int columns, int rows, const void* pixels);
    // Takes the pixels from another texture.
    std::optional<Corner> Add(const Texture& source, Corner from, int columns, int rows);
    // Keeps room for pixels to be written later.
    std::optional<Corner> Reserve(int columns, int rows);
    // All of it is room again; its pixels stay until they are written over.
    void Empty();

private:
    struct Skyline;
    std::unique_ptr<Skyline> skyline;
};
