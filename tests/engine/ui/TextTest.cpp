#include "engine/ui/Text.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/TextLayout.h"
#include "support/SceneTest.h"

namespace {

using TextTest = SceneTest;

std::u32string LinesOf(const TextLayout& layout)
{
    std::u32string lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (std::size_t i = line.begin; i < line.end; ++i)
            lines += layout.Letters()[i].character;
        lines += '|';
    }
    return lines;
}

TEST_F(TextTest, BreaksLines)
{
    const struct {
        const char* text;
        const char* widestLine;
        std::u32string lines;
    } cases[] = {
        {"one two three", "one two", U"one two|three|"},
        {"one   two", "one t", U"one|two|"},
        {"a\n\nb\n", "a", U"a||b||"},
        {"x 12\u00A034", "x 12 3", U"x|12\u00A034|"},
        {"mmmmm", "mm", U"mm|mm|m|"},
        // No lone character on a paragraph's last line, with or without its closing punctuation.
        {"攻占岛屿", "攻占岛", U"攻占|岛屿|"},
        {"攻占岛屿。", "攻占岛", U"攻占|岛屿。|"},
        {"攻占岛屿\n攻占岛屿", "攻占岛", U"攻占|岛屿|攻占|岛屿|"},
        // A common word, and a number with its measure word or its 第, stay whole where the line can end elsewhere.
        {"攻占岛屿和", "攻占岛", U"攻占|岛屿和|"},
        {"从己方城堡出发", "从己方城", U"从己方|城堡出发|"},
        {"攻占2座岛", "攻占2", U"攻占|2座岛|"},
        {"派出第12章", "派出第1", U"派出|第12章|"},
        {"岛屿", "岛", U"岛|屿|"},
        // Not where that would take one more line.
        {"攻占岛屿和好", "攻占岛", U"攻占岛|屿和好|"},
        {"攻占岛！好", "攻占岛", U"攻占|岛！好|"},
        {"攻占！好", "攻占！", U"攻占！|好|"},
        {"ab 岛", "ab", U"ab|岛|"},
        // A box one letter wide, and a lone character inside a colour tag: every letter is kept, once.
        {"攻占岛屿", "攻", U"攻|占|岛|屿|"},
        {"攻占<color=#ff0000>岛屿</color>", "攻占岛", U"攻占|岛屿|"},
        {"等级Level", "等级Lev", U"等级|Level|"},
        {"<color=#ff0000>ab</color> c", "ab c", U"ab c|"},
        {"<color=x>a</color>", "", U"<color=x>a</color>|"},
        {"", "a", U""},
    };
    for (const auto& [text, widestLine, lines] : cases) {
        TextLayout layout;
        layout.Update(text, {.fontSize = 30, .wrapWidth = Text::MeasureWidth(widestLine, 30)});
        EXPECT_EQ(LinesOf(layout), lines) << text;
    }
}

TEST_F(TextTest, ShrinksToFitAndTellsWhenItCannot)
{
    const Ref<Text> text = Prefab::Parse(R"(<text text="Reinforcements" fontSize="30" size="150 200"/>)").Make<Text>();
    const float fullWidth = text->PreferredWidth();
    EXPECT_TRUE(text->Overflows()) << "the word is split";

    text->shrinkToFit = true;
    EXPECT_FALSE(text->Overflows());
    EXPECT_NEAR(text->DrawnBounds().size.x, 146, 5);
    EXPECT_EQ(text->PreferredWidth(), fullWidth);

    text->minFontSize = 28;
    EXPECT_TRUE(text->Overflows());
    text->node->SetWidth(fullWidth);
    EXPECT_FALSE(text->Overflows());
    EXPECT_EQ(text->DrawnBounds().size.x, fullWidth);
}

TEST_F(TextTest, AlignsInItsRectangleOrOnItsPosition)
{
    const Ref<Text> text = Prefab::Parse(R"(<text text="one two" align="BottomRight" size="400 100"/>)").Make<Text>();
    EXPECT_FLOAT_EQ(text->DrawnBounds().Max().x, 200);
    EXPECT_FLOAT_EQ(text->DrawnBounds().min.y, -50);

    const float oneLine = text->PreferredHeight();
    text->node->SetWidth(60);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * oneLine);

    text->node->SetSize({});
    text->align = TextAlign::Left;
    EXPECT_EQ(text->DrawnBounds().min, (Vec2{0, -oneLine / 2}));
    EXPECT_FALSE(text->Overflows());
}

} // namespace
