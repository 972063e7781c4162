#pragma once

#include "engine/core/Math.h"

// Premultiplied pixels in the OpenGL context, sampled smoothly.
class Texture {
public:
    // Coverage has two bytes to a pixel, grey and alpha.
    enum class Format { Rgba, Coverage };

    // With pixels for all of it, top row first, or else with none written yet.
    Texture(int width, int height, Format format = Format::Rgba, bool repeats = false, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(int x, int y, int columns, int rows, const void* pixels);
    // A rectangle of another texture of the same format, which is not being drawn into.
    void Copy(const Texture& source, int sourceX, int sourceY, int x, int y, int columns, int rows);

    // Of the pixels written into textures so far, as they were made or since, copies too; a texture made with none
    // written yet counts none.
    static long long PixelsWritten();

    // The texture coordinates of a rectangle that was written with its top row first.
    Rect UvOf(int x, int y, int columns, int rows) const;

    unsigned Id() const { return id; }

    const int width;
    const int height;

private:
    unsigned format;
    unsigned id = 0;
};

// Where a sprite lies in a texture.
struct TextureRegion {
    const Texture* texture;
    Rect uv{{0, 0}, {1, 1}};
};
