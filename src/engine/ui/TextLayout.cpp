#include "engine/ui/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Font.h"

#include <algorithm>
#include <unordered_set>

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

// Chinese is written without spaces, and a line may end between any two characters. These words, the commonest in
// the game's texts, are kept whole where the line can end elsewhere; so is a number with the measure word after it
// and the 第 before it.
// clang-format off
constexpr std::u32string_view kWholeWords[] = {
    U"伤害", U"敌人", U"敌方", U"己方", U"木材", U"英雄", U"金币", U"军队", U"军营", U"城堡", U"所有", U"眩晕",
    U"攻击", U"攻速", U"士兵", U"治疗", U"点击", U"击败", U"击退", U"战斗", U"升级", U"钻石", U"奖励", U"提升",
    U"附近", U"存放", U"储存", U"收益", U"领取", U"岛屿", U"友军", U"周围", U"城门", U"城墙", U"宝箱", U"主城",
    U"城市", U"每次", U"可以", U"继续", U"进攻", U"造成", U"单位", U"补满", U"小时", U"分钟", U"获得", U"解锁",
    U"招募", U"不足", U"双倍", U"三倍", U"器械", U"坦克", U"哨塔", U"炮塔", U"上限", U"指挥官", U"免费", U"全军",
    U"守军", U"援军", U"时间", U"无法", U"怪物", U"自己", U"目标", U"身边", U"身前", U"持续", U"无效", U"波及",
    U"区域", U"等阶", U"少量", U"更多", U"保存", U"挑战", U"完成", U"复活", U"技能", U"碎片", U"大幅", U"伤势",
    U"信号弹", U"稻草人", U"锅炉", U"卫士", U"战獾", U"红色", U"灰色", U"绿色", U"巨人", U"射手", U"法师", U"地窖",
    U"勋章", U"次数", U"兵种", U"章节", U"需要", U"容量", U"旗帜", U"命中", U"飞斧", U"双刀", U"雷电", U"地面",
    U"敌阵", U"巨浪", U"加入", U"射击", U"每日", U"号角", U"占领", U"剑士", U"拿下", U"拥有", U"解放", U"海域",
    U"收集", U"阵容", U"任务", U"赛季", U"立即", U"通关", U"观看", U"头像", U"名字", U"倒下", U"出战", U"资源",
    U"停止", U"冻结", U"弓箭手", U"弩手", U"盾卫", U"骑兵", U"药师", U"民兵", U"农夫", U"商店", U"生产", U"派出",
    U"一半", U"穿过", U"消灭", U"集结", U"星星", U"胜利", U"失败", U"损失", U"情报", U"视频", U"进度", U"群岛",
    U"邻岛", U"邻近", U"新兵", U"离线", U"征服", U"战局", U"建筑", U"升到", U"产出", U"已满", U"满员", U"我们",
    U"你们", U"它们", U"他们", U"已经", U"这座", U"这片", U"这里", U"这次", U"这项", U"这名", U"那座", U"一下",
    U"之前", U"之后", U"以后", U"现在", U"时候", U"还有", U"没有", U"但是", U"如果", U"只能", U"不能", U"才能",
    U"一同", U"一起", U"原本", U"家园", U"直到", U"东西", U"前面", U"出发", U"准备", U"剩下", U"交给", U"漂亮",
    U"指挥", U"欢迎", U"小心", U"不会", U"同时", U"面对", U"然后", U"返回", U"佣金",
};
// clang-format on

using Pair = std::uint64_t;

Pair PairOf(char32_t before, char32_t after)
{
    return (Pair{before} << 32) | after;
}

const std::unordered_set<Pair>& WordPairs()
{
    static const std::unordered_set<Pair> pairs = [] {
        std::unordered_set<Pair> all;
        for (const std::u32string_view word : kWholeWords) {
            for (std::size_t i = 1; i < word.size(); ++i)
                all.insert(PairOf(word[i - 1], word[i]));
        }
        return all;
    }();
    return pairs;
}

bool IsDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}

// A break that is allowed, but better made a word or a number earlier.
bool SplitsChineseWord(char32_t before, char32_t after)
{
    if (IsDigit(before) && IsIdeographic(after))
        return true;
    if (before == U'第' && IsDigit(after))
        return true;
    return IsIdeographic(before) && IsIdeographic(after) && WordPairs().contains(PairOf(before, after));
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
    // Keeping Chinese words whole is only a preference: it may not cost a line, nor so change whether the text fits
    // its box.
    if (!BreakLines(true))
        return;
    const std::vector<Line> wordsKept = lines;
    const bool splitsWordKept = splitsWord;
    BreakLines(false);
    if (wordsKept.size() <= lines.size() && splitsWordKept <= splitsWord) {
        lines = wordsKept;
        splitsWord = splitsWordKept;
    }
}

bool TextLayout::BreakLines(bool keepWords)
{
    lines.clear();
    splitsWord = false;
    bool keptWord = false;
    for (std::size_t begin = 0; !letters.empty() && begin <= letters.size();) {
        std::size_t end = EndOfLine(begin, keepWords, keptWord);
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
    return keptWord;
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

std::size_t TextLayout::EndOfLine(std::size_t begin, bool keepWords, bool& keptWord)
{
    std::size_t lastBreak = begin;
    std::size_t lastWholeBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n')
            return i;
        if (i > begin && CanBreakBetween(letters[i - 1].character, character)) {
            lastBreak = i;
            if (!SplitsChineseWord(letters[i - 1].character, character))
                lastWholeBreak = i;
        }
        width += letters[i].advance;
        if (style.wrapWidth > 0 && width > style.wrapWidth + kSlack && character != ' ' && i > begin) {
            splitsWord |= lastBreak == begin;
            constexpr std::size_t kLongestWord = 3;
            if (keepWords && lastWholeBreak > begin && lastWholeBreak < lastBreak &&
                lastBreak - lastWholeBreak < kLongestWord) {
                keptWord = true;
                return lastWholeBreak;
            }
            return lastBreak > begin ? lastBreak : i;
        }
    }
    return letters.size();
}
