#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rectangles of a sprite's texture, in its pixels from the top left of its rectangle, that hold all of its picture
// that shows. An opaque one lies where filtering reads only opaque pixels, so it may be drawn without blending. Empty
// when the sprite is drawn as a whole.
struct SpriteCover {
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;

        bool operator==(const Part&) const = default;
    };

    // Whether the whole texture is one opaque part.
    bool IsOpaque(int pixelWidth, int pixelHeight) const
    {
        return parts.size() == 1 && parts[0] == Part{0, 0, pixelWidth, pixelHeight, true};
    }

    std::vector<Part> parts;

    bool operator==(const SpriteCover&) const = default;
};

// Where one baked sprite lies in its atlas, and how large it is in the game.
//
// Everything here has y pointing down, as in the picture files. "Units" are pixels of the UI canvas, or hundredths of
// a world unit. The native box runs from (0, 0) at its top left to (width, height); the texture rectangle covers the
// part of it that starts at (offsetX, offsetY) and is pixelWidth / density by pixelHeight / density units large. The
// rest of the box is empty.
struct SpriteRecord {
    std::string path;  // the resource path, in the case it was written in
    std::string atlas; // a premultiplied RGBA PNG, relative to the data folder

    int pixelX = 0; // from the top left of the atlas; the edge pixels are repeated around the rectangle
    int pixelY = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float density = 1; // pixels per unit

    float width = 0;
    float height = 0;
    float offsetX = 0;
    float offsetY = 0;
    float pivotX = 0; // the point that sits on the node, in units from the top left of the native box
    float pivotY = 0;

    // The fixed edges of a nine-sliced sprite, in units. A sprite with a border is never trimmed.
    float borderLeft = 0;
    float borderTop = 0;
    float borderRight = 0;
    float borderBottom = 0;

    // The sprite tiles: it is untrimmed and fills the whole of its texture, whose sides are powers of two.
    bool repeat = false;

    // What of it shows; of a tiling sprite, what of one tile does.
    SpriteCover cover;

    // Of the whole atlas, so that it is known before the atlas is read.
    int atlasWidth = 0;
    int atlasHeight = 0;

    bool operator==(const SpriteRecord&) const = default;
};

// The list of all sprites, in the data folder. The bake writes it and the game reads it.
inline constexpr std::string_view kSpriteIndexFile = "Sprites.index";

// One tab-separated line for each sprite, so that indexes can be joined end to end.
std::string WriteSpriteIndex(const std::vector<SpriteRecord>& sprites);

// Throws on a damaged line.
std::vector<SpriteRecord> ReadSpriteIndex(std::string_view text);
