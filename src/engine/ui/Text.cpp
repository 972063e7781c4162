/*
 * Lays out, measures and draws a text, and redoes work only when something has changed.
 * ShownLayout brings the cached layouts up to date, chooses between full size and shrunk, and
 * drops the mesh's Look when the layout is new. Draw compares the Look of the mesh with the
 * present one and has BuildLetters stack the layers anew if they differ. The order matters: Draw
 * must reach ShownLayout, through DrawnBounds, before it compares.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Text);

namespace {

// Letters of a text that is being scaled are rendered at a few sizes only, half an octave apart.
float NearestStepOfScale(float pixelsPerUnit)
{
    constexpr float kLeast = 0.35f;
    constexpr float kGreatest = 4;
    // Rounded up, so that letters are made smaller on screen rather than blown up: 1.1 becomes
    // about 1.41.
    return std::exp2(std::ceil(2 * std::log2(Math::Clamp(pixelsPerUnit, kLeast, kGreatest))) / 2);
}

bool IsAtWindowScale(float pixelsPerUnit)
{
    constexpr float kTolerance = 0.001f;
    return std::abs(pixelsPerUnit / Screen::PixelScale() - 1) < kTolerance;
}

Vec2 Rounded(Vec2 point)
{
    // Halves go up on both sides of zero, unlike with std::round, so that spacing does not change
    // where coordinates turn negative.
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

} // namespace

// All that the letters' mesh hangs on, besides the layout.
struct Text::Look {
    int atlasEdition = 0;
    float pixelScale = 0;
    Rect rect;
    TextAlign align = TextAlign::Center;
    // Kept opaque: the fading is applied when drawing, so a change of opacity seldom needs a new
    // mesh.
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow;
    Color shadowColor;
    // A faded text shows what is behind it, but not its own outline behind its letters.
    bool isSeenThrough = false;

    // Compares all fields, so whatever else comes to affect the mesh has to become a field here.
    bool operator==(const Look&) const = default;
};

// The letters once: grown into an outline or a shadow, or themselves.
struct Text::Layer {
    // In the node's units, like the offset; AddLayer converts both to pixels.
    float grownBy = 0;
    Vec2 offset;
    Color tint;
    bool obeysTags = false;
    // It leaves out the letters over it, grown by this much.
    std::optional<float> holeGrownBy;
};

struct Text::Cache {
    // Separate from `wrapped`, so that asking for the preferred width does not throw away the
    // layout that is drawn.
    TextLayout unwrapped;
    TextLayout wrapped;
    TextLayout shrunk;
    // What `shrunk` was made for: the box, and the least size, which is 0 without shrinking.
    std::optional<std::pair<Vec2, float>> limits;
    bool isShrunk = false;

    Mesh mesh;
    // Empty when the mesh has to be rebuilt.
    std::optional<Look> meshLook;
};

Text::Text() : cache(std::make_unique<Cache>()) {}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void Text::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    BIND_FIELDS(text, fontSize, align, lineSpacing, wrap, shrinkToFit, minFontSize, richText);
    BIND_FIELDS(outline, outlineColor);
}

void Text::SetText(std::string_view value)
{
    // Nothing needs to be marked as changed, since TextLayout::Update compares the text itself.
    text = value;
}

float Text::PreferredWidth() const
{
    cache->unwrapped.Update(text, {fontSize, lineSpacing, 0, richText});
    return cache->unwrapped.Size().x;
}

float Text::PreferredHeight() const
{
    // Called only to update `wrapped`, which keeps the full font size even when the shrunk layout
    // is the one shown.
    ShownLayout();
    return cache->wrapped.Size().y;
}

float Text::MeasureWidth(std::string_view other) const
{
    TextLayout layout;
    layout.Update(other, {fontSize, lineSpacing, 0, richText});
    return layout.Size().x;
}

float Text::MeasureWidth(std::string_view line, float size)
{
    TextLayout layout;
    layout.Update(line, {size});
    return layout.Size().x;
}

Rect Text::DrawnBounds() const
{
    const Vec2 size = ShownLayout().Size();
    return {AlignedCorner(size), size};
}

bool Text::Overflows() const
{
    return !ShownLayout().Fits(node->Size());
}

const TextLayout& Text::ShownLayout() const
{
    const Vec2 box = node->Size();
    TextLayout::Style style{fontSize, lineSpacing, wrap ? box.x : 0, richText};
    const std::pair limits(box, shrinkToFit ? minFontSize : 0);
    // The limits catch what `wrapped` does not depend on, such as the height of the box.
    if (cache->wrapped.Update(text, style) || cache->limits != limits) {
        cache->limits = limits;
        cache->meshLook.reset();
        cache->isShrunk = shrinkToFit && !cache->wrapped.Fits(box);
        // Never above fontSize, so a larger minFontSize cannot enlarge the text.
        const float leastSize = Math::Clamp(minFontSize, 1.0f, fontSize);
        while (cache->isShrunk) {
            // From 14.5 with a least size of 12 it tries 13.5, 12.5 and 12, and keeps the last
            // even if that does not fit.
            style.fontSize = std::max(style.fontSize - 1, leastSize);
            cache->shrunk.Update(text, style);
            if (style.fontSize <= leastSize || cache->shrunk.Fits(box))
                break;
        }
    }
    return cache->isShrunk ? cache->shrunk : cache->wrapped;
}

// The lower left corner of a block of that size.
Vec2 Text::AlignedCorner(Vec2 size) const
{
    // Relies on the order of TextAlign, three to a row from the top left: BottomRight is 8, so
    // column 2 and row 2, which puts all spare width on the left and all spare height above.
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    const Rect rect = node->LocalRect();
    return rect.min + (rect.size - size) * Vec2{column / 2.0f, 1 - row / 2.0f};
}

void Text::Draw(Painter& painter, float opacity)
{
    const Affine& toWorld = node->ToWorld();
    const Rect bounds = DrawnBounds();
    // Enough for an outline on each side and a shadow in any direction.
    const Vec2 margin = Vec2::All(outline + shadow.Length());
    if (text.empty() || !painter.IsInSight({bounds.min - margin, bounds.size + margin * 2}, toWorld))
        return;

    const float pixelsPerUnit = painter.PixelsPerUnit(toWorld);
    const bool isSharp = IsAtWindowScale(pixelsPerUnit);
    // At window scale the exact PixelScale is used, so tiny differences in pixelsPerUnit do not
    // cause a rebuild.
    const Look look{painter.Glyphs().Edition(),
                    isSharp ? Screen::PixelScale() : NearestStepOfScale(pixelsPerUnit),
                    node->LocalRect(),
                    align,
                    color.WithAlpha(1),
                    outline,
                    outlineColor,
                    shadow,
                    shadowColor,
                    color.a * opacity < 1};
    if (cache->meshLook != look) {
        BuildLetters(painter.Glyphs(), look);
        // The atlas filled up half way, and the first letters are in the old one.
        if (painter.Glyphs().Edition() != look.atlasEdition)
            BuildLetters(painter.Glyphs(), look);
    }
    painter.DrawGlyphs(cache->mesh, toWorld, {Color::White().WithAlpha(color.a * opacity), material, materialSettings},
                       isSharp);
}

void Text::BuildLetters(GlyphAtlas& atlas, const Look& look)
{
    cache->meshLook = look;
    cache->mesh.Clear();
    const auto holeFor = [&](float grownBy) { return look.isSeenThrough ? std::optional(grownBy) : std::nullopt; };
    // The layers are added from back to front. The shadow is grown by the outline, to match the
    // whole silhouette; when seen through it leaves that silhouette out, and the outline leaves
    // out the bare letters.
    if (shadow != Vec2{})
        AddLayer(atlas, look.pixelScale,
                 {.grownBy = outline, .offset = shadow, .tint = shadowColor, .holeGrownBy = holeFor(outline)});
    if (outline > 0)
        AddLayer(atlas, look.pixelScale, {.grownBy = outline, .tint = outlineColor, .holeGrownBy = holeFor(0)});
    AddLayer(atlas, look.pixelScale, {.tint = look.color, .obeysTags = true});
}

// Each letter starts on a whole pixel, so that its texels meet the window's one to one.
void Text::AddLayer(GlyphAtlas& atlas, float pixelScale, const Layer& layer)
{
    const TextLayout& layout = ShownLayout();
    const float height = layout.Size().y;
    // Rounded once for the layer, so that every letter's shadow lies the same whole number of
    // pixels away.
    const Vec2 pixelOffset = Rounded(layer.offset * pixelScale);
    std::optional<GlyphAtlas::Hole> hole;
    // The hole is where the letter itself stands, which seen from the shifted copy is the opposite
    // offset.
    if (layer.holeGrownBy)
        hole = GlyphAtlas::Hole{*layer.holeGrownBy * pixelScale, -pixelOffset};
    for (std::size_t row = 0; row < layout.Lines().size(); ++row) {
        const TextLayout::Line& line = layout.Lines()[row];
        // Each line is aligned by its own width, but all share the height of the block. Baselines
        // are counted from the top, hence the subtraction.
        Vec2 pen = AlignedCorner({line.width, height}) + Vec2{0, height - layout.BaselineOf(row)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout.Letters()[i];
            const auto [box, uv] =
                atlas.Find(letter.character, layout.FontSize() * pixelScale, layer.grownBy * pixelScale, hole);
            // Only the corner is rounded and not the pen, so errors do not add up: at scale 1,
            // advances of 10.4 put letters at 0, 10, 21 and 31.
            const Vec2 corner = Rounded(pen * pixelScale) + pixelOffset + box.min;
            // A glyph without an area gets no quad, but still moves the pen.
            if (box.size != Vec2{})
                cache->mesh.AddQuad({corner / pixelScale, box.size / pixelScale}, uv,
                                    layer.obeysTags ? letter.color.value_or(layer.tint) : layer.tint);
            pen.x += letter.advance;
        }
    }
}
