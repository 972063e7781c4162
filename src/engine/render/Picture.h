#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Picture {
    Picture(int width, int height, Pixel fill = {});

    // A file in the game's read-only data. Both throw when they cannot.
    static Picture LoadPng(const std::string& dataFile);
    // The same at a path of the file system; it may be called on any thread.
    static Picture ReadPng(const std::string& path);
    void SavePng(const std::string& path) const;
    // The bytes of a PNG or JPEG file from outside; none when they are neither.
    static std::optional<Picture> Decode(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    const Pixel& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    // The bytes of one row.
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    void Premultiply();
    void Unpremultiply();

    int width;
    int height;
    std::vector<Pixel> pixels;
};
