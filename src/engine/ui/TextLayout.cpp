#include "engine/ui/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Font.h"

#include <algorithm>

namespace {

// In font sizes. The baseline puts capitals and figures in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
// The air above the first line and below the last, which a box need not hold.
constexpr float kAir = 0.2f;
// In pixels: a box that was made from the text's own width must hold it whatever the rounding.
constexpr float kSlack = 0.5f;

bool IsIdeographic(char32_t character)
{
    return (character >= 0x2E80 && character <= 0xD7FF) || (character >= 0xF900 && character <= 0xFFEF) ||
           character >= 0x20000;
}

constexpr std::u32string_view kNeverFirst = U" \u00A0，。、！？：；）】》」』”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"\u00A0（【《「『“‘(";

bool CanBreakBetween(char32_t before, char32_t after)
{
    if (before == ' ')
        return after != ' ';
    return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

// Takes a colour tag off the front of the text, if one stands there. Anything else in brackets is plain text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    constexpr std::string_view kOpening = "<color=";
    constexpr std::string_view kClosing = "</color>";
    if (text.starts_with(kClosing) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpening) ? text.find('>') : text.npos;
    const std::optional<Color> color =
        end != text.npos ? Color::FromHex(text.substr(kOpening.size(), end - kOpening.size())) : std::nullopt;
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

} // namespace

bool TextLayout::Update(std::string_view newText, const Style& newStyle)
{
    if (text == newText && style == newStyle)
        return false;
    text = newText;
    style = newStyle;
    ReadLetters();
    BreakLines();
    return true;
}

Vec2 TextLayout::Size() const
{
    if (lines.empty())
        return {};
    return {std::ranges::max(lines, {}, &Line::width).width,
            BaselineOf(lines.size() - 1) + (kLineHeight - kBaseline) * style.fontSize};
}

float TextLayout::BaselineOf(std::size_t line) const
{
    return (kBaseline + line * kLineHeight * style.lineSpacing) * style.fontSize;
}

bool TextLayout::Fits(Vec2 box) const
{
    const Vec2 needed = Size() - Vec2{kSlack, kSlack + kAir * style.fontSize};
    return !splitsWord && (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

void TextLayout::ReadLetters()
{
    static std::vector<Color> colors;
    colors.clear();
    letters.clear();
    for (std::string_view rest = text; !rest.empty();) {
        if (style.hasTags && TakeTag(rest, colors))
            continue;
        const char32_t character = TakeCodePoint(rest);
        if (character >= ' ' || character == '\n')
            letters.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back()),
                               character == '\n' ? 0 : Font::Advance(character) * style.fontSize});
    }
}

void TextLayout::BreakLines()
{
    lines.clear();
    splitsWord = false;
    for (std::size_t begin = 0; !letters.empty() && begin <= letters.size();) {
        std::size_t end = EndOfLine(begin);
        const bool isWrapped = end < letters.size() && letters[end].character != '\n';
        if (isWrapped)
            end = KeepLastLineCompany(begin, end);
        Line line{begin, end, 0};
        while (isWrapped && line.end > begin && letters[line.end - 1].character == ' ')
            --line.end;
        for (std::size_t i = begin; i < line.end; ++i)
            line.width += letters[i].advance;
        lines.push_back(line);
        begin = isWrapped ? end : end + 1;
    }
}

std::size_t TextLayout::KeepLastLineCompany(std::size_t begin, std::size_t end) const
{
    // The rest of the paragraph, after this line: is it one Chinese character, with nothing but the punctuation
    // that may not start a line after it?
    std::size_t paragraphEnd = end;
    while (paragraphEnd < letters.size() && letters[paragraphEnd].character != '\n')
        ++paragraphEnd;
    if (!IsIdeographic(letters[end].character) || kNeverFirst.find(letters[end].character) != kNeverFirst.npos)
        return end;
    for (std::size_t i = end + 1; i < paragraphEnd; ++i) {
        if (kNeverFirst.find(letters[i].character) == kNeverFirst.npos)
            return end;
    }
    // Then the character before it goes down too, where a break may stand before that one and the line keeps
    // more than one letter.
    const std::size_t earlier = end - 1;
    if (earlier > begin + 1 && CanBreakBetween(letters[earlier - 1].character, letters[earlier].character))
        return earlier;
    return end;
}

std::size_t TextLayout::EndOfLine(std::size_t begin)
{
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n')
            return i;
        if (i > begin && CanBreakBetween(letters[i - 1].character, character))
            lastBreak = i;
        width += letters[i].advance;
        if (style.wrapWidth > 0 && width > style.wrapWidth + kSlack && character != ' ' && i > begin) {
            splitsWord |= lastBreak == begin;
            return lastBreak > begin ? lastBreak : i;
        }
    }
    return letters.size();
}
