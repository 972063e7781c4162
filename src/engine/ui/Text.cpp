#include "engine/ui/Text.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Text);

// TODO(#2): lay out with the font.
struct Text::Cache {};

Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    BIND_FIELDS(text, fontSize, align, lineSpacing, wrap, shrinkToFit, minFontSize, richText);
    BIND_FIELDS(outline, outlineColor, shadow, shadowColor);
}

void Text::Draw(Painter&, float) {}
void Text::SetText(std::string_view value)
{
    text = value;
}
float Text::PreferredWidth() const
{
    return MeasureWidth(text);
}
float Text::PreferredHeight() const
{
    return fontSize;
}
float Text::MeasureWidth(std::string_view other) const
{
    return MeasureWidth(other, fontSize);
}
float Text::MeasureWidth(std::string_view line, float size)
{
    return Utf16Length(line) * size / 2;
}
Rect Text::DrawnBounds() const
{
    return node->LocalRect();
}
bool Text::Overflows() const
{
    return false;
}
