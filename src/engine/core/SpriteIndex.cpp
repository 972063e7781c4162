/*
 * Writes sprite records as lines of tab-separated text and reads them back. Both directions walk
 * the fields through VisitColumns, so its order is the file format. The reader cuts columns off a
 * line one by one with TakeUntil and picks a ParseColumn overload by the field's type; a column
 * that does not parse ends the whole read with an exception.
 */
#include "engine/core/SpriteIndex.h"

#include <charconv>
#include <cstdint>
#include <fmt/core.h>
#include <stdexcept>
#include <type_traits>

namespace {

// The columns of a line, in order.
template <typename Record, typename Visitor>
void VisitColumns(Record& sprite, Visitor&& visit)
{
    // The comma fold visits the columns strictly from left to right, which the reader needs as it
    // uses up its line.
    auto each = [&](auto&... columns) { (visit(columns), ...); };
    each(sprite.path, sprite.atlas, sprite.pixelX, sprite.pixelY, sprite.pixelWidth, sprite.pixelHeight, sprite.density,
         sprite.width, sprite.height, sprite.offsetX, sprite.offsetY, sprite.pivotX, sprite.pivotY, sprite.borderLeft,
         sprite.borderTop, sprite.borderRight, sprite.borderBottom, sprite.repeat, sprite.cover, sprite.atlasWidth,
         sprite.atlasHeight);
}

std::string_view TakeUntil(std::string_view& text, char separator)
{
    const size_t end = text.find(separator);
    const std::string_view taken = text.substr(0, end);
    // With no separator left, the rest is taken and `text` becomes empty. The case needs its own
    // branch because npos + 1 wraps to 0, which would remove nothing and keep the callers' loops
    // running for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return taken;
}

bool ParseColumn(std::string_view text, std::string& value)
{
    value = text;
    return !text.empty();
}

bool ParseColumn(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

// "-" for none, else "x,y,width,height,o" for each part, where "o" is "b" for a blended one, split by ";".
std::string CoverText(const SpriteCover& cover)
{
    std::string text;
    for (const SpriteCover::Part& part : cover.parts) {
        text += fmt::format("{}{},{},{},{},{}", text.empty() ? "" : ";", part.x, part.y, part.width, part.height,
                            part.opaque ? 'o' : 'b');
    }
    return text.empty() ? "-" : text;
}

// Declared ahead because the cover's ParseColumn below calls it.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value);

bool ParseColumn(std::string_view text, SpriteCover& value)
{
    value.parts.clear();
    if (text == "-")
        return true;
    while (!text.empty()) {
        std::string_view part = TakeUntil(text, ';');
        SpriteCover::Part& parsed = value.parts.emplace_back();
        // "0,0,8,4,o" gives x 0, y 0, width 8 and height 4. That leaves just "o" in `part`, so a
        // missing or an extra field fails the check after the loop.
        for (int* number : {&parsed.x, &parsed.y, &parsed.width, &parsed.height}) {
            if (!ParseNumber(TakeUntil(part, ','), *number) || *number < 0)
                return false;
        }
        if (part != "o" && part != "b")
            return false;
        parsed.opaque = part == "o";
    }
    // An empty column is damage, since a cover without parts is written as "-".
    return !value.parts.empty();
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must use up the text: "12x" stops at the "x" and fails.
    return result.ec == std::errc() && result.ptr == end;
}

template <typename Number>
bool ParseColumn(std::string_view text, Number& value)
{
    // The overloads for strings, bools and covers win over this template, so the int and float
    // columns come here.
    return ParseNumber(text, value);
}

} // namespace

std::string WriteSpriteIndex(const std::vector<SpriteRecord>& sprites)
{
    std::string text;
    for (const SpriteRecord& sprite : sprites) {
        VisitColumns(sprite, [&](const auto& column) {
            if constexpr (std::is_same_v<std::decay_t<decltype(column)>, SpriteCover>)
                text += CoverText(column) + "\t";
            else
                text += fmt::format("{}\t", column);
        });
        // Turns the tab after the last column into the line's end.
        text.back() = '\n';
    }
    return text;
}

std::vector<SpriteRecord> ReadSpriteIndex(std::string_view text)
{
    std::vector<SpriteRecord> sprites;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, '\n');
        // Added before it is parsed, so that the size is the line's number, counted from 1, in the
        // error.
        SpriteRecord& sprite = sprites.emplace_back();
        const auto damaged = [&] {
            return std::runtime_error(fmt::format("{}:{}: damaged line", kSpriteIndexFile, sprites.size()));
        };
        // Decided once, at the cover, and then kept for the columns after it, which stay at their
        // defaults.
        bool isOlder = false;
        VisitColumns(sprite, [&](auto& column) {
            // A line of a bake before covers and sheet sizes ends before its cover: the sprite is drawn whole, and its
            // sheet's size is learnt when it is loaded.
            if constexpr (std::is_same_v<std::decay_t<decltype(column)>, SpriteCover>)
                isOlder = line.empty();
            if (isOlder)
                return;
            if (!ParseColumn(TakeUntil(line, '\t'), column))
                throw damaged();
        });
        // A part outside the sprite's texture would draw its neighbours.
        for (const SpriteCover::Part& part : sprite.cover.parts) {
            // Added in 64 bits, as the sum of two large ints could overflow. The near edges need
            // no check: ParseColumn refuses negative numbers.
            if (std::int64_t{part.x} + part.width > sprite.pixelWidth ||
                std::int64_t{part.y} + part.height > sprite.pixelHeight)
                throw damaged();
        }
    }
    return sprites;
}
