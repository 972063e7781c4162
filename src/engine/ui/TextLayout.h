#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

// A text broken into lines. Lines break at spaces and between Chinese characters, and inside a word only when it is
// wider than a line. Closing punctuation never starts a line, and a paragraph never ends on a lone Chinese character.
// Common Chinese words and a number with its measure word stay whole where that costs no line.
class TextLayout {
public:
    struct Style {
        float fontSize = 0;
        float lineSpacing = 1;
        // No wrapping when it is 0.
        float wrapWidth = 0;
        bool hasTags = true;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t character;
        // From a colour tag.
        std::optional<Color> color;
        float advance;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    // Does nothing, and answers false, when both are as they were.
    bool Update(std::string_view newText, const Style& newStyle);

    const std::vector<Letter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    float FontSize() const { return style.fontSize; }
    Vec2 Size() const;
    // From the top of the text down to a line's baseline.
    float BaselineOf(std::size_t line) const;
    // With every word whole. An axis of size 0 sets no limit.
    bool Fits(Vec2 box) const;

private:
    void ReadLetters();
    void BreakLines();
    // Answers whether a line ended early to keep a word whole.
    bool BreakLines(bool keepWords);
    std::size_t EndOfLine(std::size_t begin, bool keepWords, bool& keptWord);
    // A wrapped paragraph does not end on a line of a single Chinese character: one more comes down with it.
    std::size_t KeepLastLineCompany(std::size_t begin, std::size_t end) const;

    std::string text;
    Style style;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    bool splitsWord = false;
};
