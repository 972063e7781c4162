#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Premultiplied pixels, each 0xAARRGGBB, from the top left.
struct Picture {
    Picture() = default;
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // The values are written as they are, so the file is premultiplied too.
    std::string ToPng() const;

    bool operator==(const Picture&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace bake
