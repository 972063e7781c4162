#pragma once

#include "engine/render/gl/PackedTexture.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

// The letters that have been drawn, each at the very pixel size at which it was wanted. When the texture is full a new
// one is begun, and texts ask for their letters again.
class GlyphAtlas {
public:
    struct Glyph {
        // In pixels from the pen on the baseline.
        Rect box;
        Rect uv;
    };

    // What a glyph leaves out: the letter grown by so many pixels, its pen that many pixels away, y up. An outline or a
    // shadow with a hole for what is drawn over it does not show through a text that is seen through.
    struct Hole {
        float grownBy = 0;
        Vec2 shift;
    };

    GlyphAtlas();

    void BeginPicture() { retired.clear(); }
    // With an outline, it is the letter grown by that many pixels.
    Glyph Find(char32_t character, float pixelSize, float outlinePixels, std::optional<Hole> hole);

    const Texture& CurrentTexture() const { return *texture; }
    // Changes whenever the glyphs found before are no longer in the current texture.
    int Edition() const { return edition; }

private:
    void StartOver();
    Glyph Add(char32_t character, float pixelSize, float outlinePixels, std::optional<Hole> hole);

    std::unique_ptr<PackedTexture> texture;
    // The picture being drawn may still use these.
    std::vector<std::unique_ptr<PackedTexture>> retired;
    // By the letter, its size and outline in steps of a pixel, and its hole: grown by steps, or -1 for none, and
    // shifted by whole pixels.
    std::map<std::tuple<char32_t, int, int, int, int, int>, Glyph> glyphs;
    int edition = 0;
};
