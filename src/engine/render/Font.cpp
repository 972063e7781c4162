/*
 * Measures and draws single letters with FreeType. One Faces object, made on first use, holds both
 * fonts and remembers for each character which font and glyph serve it. Render takes that glyph
 * through sizing, thickening, outlining and rasterizing, in this order, and copies the result out
 * of FreeType's memory. CutOut works on finished bitmaps alone.
 */
#include "engine/render/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <memory>
#include <unordered_map>

namespace Font {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
// The fallback has no bold cut. Its strokes are thickened by this part of the size, to stand beside the main face.
constexpr float kFallbackThickening = 0.022f;

FT_Pos ToFixed(float pixels)
{
    // FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
    return Math::RoundInt(pixels * 64);
}

// How a character is drawn: index 0 means that neither font has it, and the advance is a share of
// the font size.
struct Letter {
    FT_Face face;
    FT_UInt index;
    float advance;
};

class Faces {
public:
    Faces()
    {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened);
        main = Open("Fonts/Main.ttf");
        fallback = Open("Fonts/Fallback.ttc");
    }

    const Letter& Find(char32_t character)
    {
        const auto known = letters.find(character);
        // References into an unordered_map stay valid as it grows, so callers may keep the letter.
        return known != letters.end() ? known->second : letters[character] = LookUp(character);
    }

    Bitmap Render(char32_t character, float pixelSize, float outlinePixels)
    {
        const auto& [face, index, advance] = Find(character);
        FT_Glyph glyph = nullptr;
        // The face keeps its size between calls, so it is set each time. A width of 0 follows the
        // height, and a resolution of 0 means 72 dpi, where a point is a pixel. Embedded bitmaps
        // are refused because the steps below need an outline.
        if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
            return {};
        // Done before FT_Get_Glyph, which copies the outline out of the face.
        if (face == fallback)
            FT_Outline_Embolden(&face->glyph->outline, ToFixed(pixelSize * kFallbackThickening));
        if (FT_Get_Glyph(face->glyph, &glyph) != 0)
            return {};
        if (outlinePixels > 0)
            Grow(glyph, outlinePixels);
        // On success the outline glyph is freed and replaced by the bitmap one; on failure it
        // stays. Either way one glyph is left to free below, and the cast holds just after
        // success.
        const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        Bitmap bitmap = isDrawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap{};
        FT_Done_Glyph(glyph);
        return bitmap;
    }

private:
    FT_Face Open(const char* dataFile) const
    {
        const std::string path = Resources::Folder() + "/" + dataFile;
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0)
            throw Error(path + ": the font cannot be read");
        return face;
    }

    Letter LookUp(char32_t character) const
    {
        if (character == kNoBreakSpace)
            character = ' ';
        // Index 0 is FreeType's sign for a missing character. The fallback is taken even if it
        // lacks the character too, and Has then says no.
        const FT_Face face = FT_Get_Char_Index(main, character) != 0 ? main : fallback;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    void Grow(FT_Glyph& glyph, float pixels) const
    {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library.get(), &stroker);
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Asks for the outer border, not the inner, and frees the old glyph, which the caller's
        // pointer no longer names afterwards.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    static Bitmap Copy(const FT_BitmapGlyphRec& glyph)
    {
        Bitmap bitmap{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left, glyph.top};
        bitmap.coverage.resize(bitmap.width * bitmap.height);
        // Row by row, since FreeType's rows may be padded while those of coverage are not.
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, bitmap.width,
                        bitmap.coverage.begin() + row * bitmap.width);
        return bitmap;
    }

    // Owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    std::unordered_map<char32_t, Letter> letters;
};

Faces& TheFaces()
{
    // If opening a font throws, the object does not count as made and the next call tries again.
    static Faces faces;
    return faces;
}

} // namespace

float Advance(char32_t character)
{
    return TheFaces().Find(character).advance;
}

bool Has(char32_t character)
{
    return TheFaces().Find(character).index != 0;
}

Bitmap Render(char32_t character, float pixelSize, float outlinePixels)
{
    return TheFaces().Render(character, pixelSize, outlinePixels);
}

void CutOut(Bitmap& outer, const Bitmap& inner, int shiftX, int shiftY)
{
    const int columnShift = shiftX + inner.left - outer.left;
    // Rows run down while top and shiftY run up: with tops of 12 and 10 and a shift of 1, the
    // first inner row falls on outer row 1.
    const int rowShift = outer.top - inner.top - shiftY;
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            const int column = x + columnShift;
            const int row = y + rowShift;
            if (column < 0 || row < 0 || column >= outer.width || row >= outer.height)
                continue;
            std::uint8_t& covered = outer.coverage[row * outer.width + column];
            // Taking at most what is there stops the byte from wrapping: 100 less 255 leaves 0.
            covered -= std::min(covered, inner.coverage[y * inner.width + x]);
        }
    }
}

} // namespace Font
