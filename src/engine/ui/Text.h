#pragma once

#include "engine/ui/Graphic.h"

class GlyphAtlas;
class TextLayout;

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Words in the UI or, under a world canvas, on the map. "<color=#ffc531>…</color>" colours a part of them.
// Along an axis on which its node has no size, the text is aligned on the node's position and never overflows.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, float opacity) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    // At the full font size: the width without wrapping, and the height when wrapped to the node's width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The width that another text would have here, without wrapping.
    float MeasureWidth(std::string_view other) const;
    static float MeasureWidth(std::string_view line, float size);

    // What it covers as it is drawn, in its node's own space.
    Rect DrawnBounds() const;
    // Whether it sticks out of its node's rectangle or has to split a word, even after shrinking.
    bool Overflows() const;

    float fontSize = 24;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;
    bool wrap = true;
    // Lowers the font size until the text fits, but not below minFontSize.
    bool shrinkToFit = false;
    float minFontSize = 12;
    // Off for what players have typed.
    bool richText = true;

    // The outline's width; none when 0.
    float outline = 0;
    Color outlineColor{0.16f, 0.11f, 0.09f};

private:
    struct Cache;
    struct Look;
    struct Layer;

    const TextLayout& ShownLayout() const;
    Vec2 AlignedCorner(Vec2 size) const;
    void BuildLetters(GlyphAtlas& atlas, const Look& look);
    void AddLayer(GlyphAtlas& atlas, float pixelScale, const Layer& layer);

    std::string text;
    std::unique_ptr<Cache> cache;
};
