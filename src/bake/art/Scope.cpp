/*
 * Expands $references in a text against a chain of scopes that ends in the palette. Substitute
 * copies plain text and hands each dollar sign to TakeReference, which looks up a name, or
 * evaluates ${...} once the names inside it are filled in, and then applies tones. Assignments go
 * into the innermost scope while lookups walk outwards, so an inner value hides an outer one. A
 * scope keeps only a pointer to its outer one, which must outlive it.
 */
#include "bake/art/Scope.h"

#include "bake/art/Expression.h"
#include "bake/art/Tones.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

namespace bake {
namespace {

// Gives 0 when the text does not start with a name. The cast is needed because std::isalnum is
// undefined for a negative char, which a byte of UTF-8 can be.
size_t NameLength(std::string_view text)
{
    size_t length = 0;
    while (length < text.size() && (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_'))
        ++length;
    return length;
}

std::optional<Color> Toned(Color color, std::string_view tone)
{
    if (tone == "shade")
        return ShadeOf(color);
    if (tone == "deep")
        return ShadeOf(ShadeOf(color));
    if (tone == "light")
        return LightOf(color);
    if (tone == "pale")
        return LightOf(LightOf(color));
    return std::nullopt;
}

// A value runs up to the next "name=", so it may hold spaces and the semicolons may be left out.
std::vector<std::pair<std::string, std::string>> SplitAssignments(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& word : SplitWords(ReplaceAll(text, ";", " "))) {
        const size_t length = NameLength(word);
        const std::string_view rest = std::string_view(word).substr(length);
        // The second test keeps a comparison such as a==b inside the value before it, instead of
        // opening a new pair.
        if (length > 0 && rest.starts_with('=') && !rest.starts_with("=="))
            pairs.emplace_back(word.substr(0, length), rest.substr(1));
        else if (!pairs.empty())
            pairs.back().second += " " + word;
        else
            throw Error(fmt::format("expected name=value at \"{}\"", word));
    }
    return pairs;
}

// "1..3 red" gives 1, 2, 3 and red. A range that runs backwards, such as 3..1, adds nothing; if
// that empties the list, Combinations gives no combination at all.
std::vector<std::string> Choices(std::string_view list)
{
    std::vector<std::string> choices;
    for (const std::string& word : SplitWords(list)) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            choices.push_back(word);
            continue;
        }
        const std::optional<int> first = ParseInt(word.substr(0, dots));
        const std::optional<int> last = ParseInt(word.substr(dots + 2));
        if (!first || !last)
            throw Error(word + " is no range of whole numbers");
        for (int number = *first; number <= *last; ++number)
            choices.push_back(std::to_string(number));
    }
    return choices;
}

} // namespace

std::string Scope::Substitute(std::string_view text) const
{
    std::string result;
    // Only the text passed in is searched: a dollar sign inside a value that was filled in stays
    // as it is.
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        result += TakeReference(text);
    }
    return result.append(text);
}

// Takes what follows a dollar sign off the text, and gives its value.
std::string Scope::TakeReference(std::string_view& text) const
{
    std::string value;
    if (text.starts_with('{')) {
        // The first closing brace ends the expression, so one ${...} cannot hold another.
        const size_t close = text.find('}');
        if (close == text.npos)
            throw Error("a ${ is never closed");
        value = Evaluate(Substitute(text.substr(1, close - 1)), *this);
        text.remove_prefix(close + 1);
    } else {
        const bool isIndirect = text.starts_with('$');
        // Removes one character or none. With team=blue, $$team reads team first and then looks up
        // blue.
        text.remove_prefix(isIndirect);
        const std::string_view name = text.substr(0, NameLength(text));
        value = isIndirect ? Lookup(Lookup(name)) : Lookup(name);
        text.remove_prefix(name.size());
    }

    // Tones chain: .shade.light applies both in turn. After a value that is no paint the dot stays
    // in the text, but after a colour it must lead to a known tone.
    for (std::optional<Color> color = ParsePaint(value); color && text.starts_with('.');) {
        const std::string_view tone = text.substr(1, NameLength(text.substr(1)));
        color = Toned(*color, tone);
        if (!color)
            throw Error(fmt::format("there is no tone .{}", tone));
        value = PaintText(*color);
        text.remove_prefix(tone.size() + 1);
    }
    return value;
}

bool Scope::IsTrue(std::string_view expression) const
{
    const std::string value = Evaluate(Substitute(expression), *this);
    const std::optional<float> truth = ParseFloat(value);
    if (!truth)
        throw Error(value + " is no condition");
    return *truth != 0;
}

void Scope::Assign(std::string_view assignments)
{
    for (const auto& [name, text] : SplitAssignments(assignments)) {
        // Pairs are set in order, so each value can use those before it, and one that mentions its
        // own name still gets the earlier or outer value.
        std::string value = Substitute(Trim(text));
        values[name] = std::move(value);
    }
}

void Scope::AssignDefaults(std::string_view assignments)
{
    for (const auto& [name, text] : SplitAssignments(assignments)) {
        // Palette colours do not count as set, so a default may take the name of one and hide it.
        if (!FindVariable(name))
            values.emplace(name, Substitute(Trim(text)));
    }
}

std::vector<Scope::Values> Scope::Combinations(std::string_view ranges) const
{
    // One empty combination to start from, or the loop would have nothing to extend.
    std::vector<Values> combinations(1);
    for (const auto& [name, list] : SplitAssignments(ranges)) {
        std::vector<Values> longer;
        for (const Values& combination : combinations) {
            // A list may use the names before it: "level=1..2; skin=1..$level" gives three
            // combinations, 1/1, 2/1 and 2/2.
            for (const std::string& choice : Choices(Scope(*this, combination).Substitute(list)))
                longer.emplace_back(combination)[name] = choice;
        }
        combinations = std::move(longer);
    }
    return combinations;
}

const std::string* Scope::FindVariable(std::string_view name) const
{
    // Stops short of the palette, the one scope without an outer. The mark goes to the scope that
    // owns the value, which is how Figure::Draw learns whether a drawing asked for clip, frame or
    // t.
    for (const Scope* scope = this; scope->outer; scope = scope->outer) {
        if (const auto found = scope->values.find(name); found != scope->values.end()) {
            scope->wasRead = true;
            return &found->second;
        }
    }
    return nullptr;
}

const std::string& Scope::Lookup(std::string_view name) const
{
    // Variables come first, so one that is named like a palette colour replaces it; PlanUnit
    // recolours rivals that way.
    if (const std::string* variable = FindVariable(name))
        return *variable;
    const Scope* palette = this;
    while (palette->outer)
        palette = palette->outer;
    const auto color = palette->values.find(name);
    if (color == palette->values.end())
        throw Error(fmt::format("${} is neither a colour of the palette nor a variable", name));
    return color->second;
}

} // namespace bake
