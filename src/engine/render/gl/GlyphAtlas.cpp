/*
 * Draws letters on demand into one packed texture and remembers where each went. Find rounds a
 * request to steps and looks it up; on a miss Add renders the letter, cuts out the hole and packs
 * the result. When no room is left, StartOver begins a new texture, forgets the glyphs and raises
 * the edition.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include "engine/render/Font.h"

namespace {

constexpr int kAtlasSize = 1536;
constexpr float kStepsPerPixel = 4;

// Premultiplied white, with a clear pixel all round so that sampling never reaches a neighbour.
std::vector<std::uint8_t> PaddedTexels(const Font::Bitmap& bitmap)
{
    const int columns = bitmap.width + 2;
    std::vector<std::uint8_t> texels(2 * columns * (bitmap.height + 2));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // For a bitmap 3 wide, columns is 5 and the first pixel goes to texel 6, bytes 12 and
            // 13. The border keeps the zeros that the vector began with.
            const int texel = (y + 1) * columns + x + 1;
            texels[2 * texel] = texels[2 * texel + 1] = bitmap.coverage[y * bitmap.width + x];
        }
    }
    return texels;
}

} // namespace

GlyphAtlas::GlyphAtlas()
{
    StartOver();
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, float pixelSize, float outlinePixels, std::optional<Hole> hole)
{
    const int size = Math::RoundInt(pixelSize * kStepsPerPixel);
    const int outline = Math::RoundInt(outlinePixels * kStepsPerPixel);
    const int holeGrownBy = hole ? Math::RoundInt(hole->grownBy * kStepsPerPixel) : -1;
    const int shiftX = hole ? Math::RoundInt(hole->shift.x) : 0;
    const int shiftY = hole ? Math::RoundInt(hole->shift.y) : 0;
    const std::tuple key{character, size, outline, holeGrownBy, shiftX, shiftY};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    // Rendered from the rounded values, so that the glyph is the same whichever request comes
    // first: 12.3 pixels become 49 steps, drawn at 12.25.
    const std::optional<Hole> steppedHole =
        hole ? std::optional(
                   Hole{holeGrownBy / kStepsPerPixel, Vec2{static_cast<float>(shiftX), static_cast<float>(shiftY)}})
             : std::nullopt;
    const Glyph glyph = Add(character, size / kStepsPerPixel, outline / kStepsPerPixel, steppedHole);
    // Stored only after Add, which may clear the map. An empty glyph is stored too.
    return glyphs[key] = glyph;
}

void GlyphAtlas::StartOver()
{
    static int editionCount = 0;
    edition = ++editionCount;
    glyphs.clear();
    retired.push_back(std::move(texture));
    texture = std::make_unique<PackedTexture>(kAtlasSize, kAtlasSize, Texture::Format::Coverage);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, float pixelSize, float outlinePixels, std::optional<Hole> hole)
{
    Font::Bitmap bitmap = Font::Render(character, pixelSize, outlinePixels);
    if (hole) {
        const Font::Bitmap inner = Font::Render(character, pixelSize, hole->grownBy);
        Font::CutOut(bitmap, inner, Math::RoundInt(hole->shift.x), Math::RoundInt(hole->shift.y));
    }
    const int columns = bitmap.width + 2;
    const int rows = bitmap.height + 2;
    // What would not fit even an empty texture stops here, so the second try below finds room.
    if (bitmap.coverage.empty() || columns > kAtlasSize || rows > kAtlasSize)
        return {};

    const std::vector<std::uint8_t> texels = PaddedTexels(bitmap);
    std::optional<PackedTexture::Corner> corner = texture->Add(columns, rows, texels.data());
    if (!corner) {
        StartOver();
        corner = texture->Add(columns, rows, texels.data());
    }
    const Vec2 size{static_cast<float>(columns), static_cast<float>(rows)};
    // The box includes the padding: with top 10 and height 8, its lower edge is 10 + 1 - 10 = 1.
    return {{{bitmap.left - 1.0f, bitmap.top + 1 - size.y}, size}, texture->UvOf(corner->x, corner->y, columns, rows)};
}
