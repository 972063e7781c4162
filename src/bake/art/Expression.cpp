/*
 * Evaluates an expression straight from its text, with no tree in between: the parser descends
 * from the loosest operations to the tightest and works out each one as soon as both sides are
 * known. Values stay text throughout, so numbers, colours and words pass alike through variables
 * and functions; Number reads one as a number where needed and ValueOf writes results back.
 * Nothing is skipped on the way: both sides of "and" and "or" and both branches of "if" are worked
 * out, so a fault in any of them throws.
 */
#include "bake/art/Expression.h"

#include "bake/art/Scope.h"
#include "bake/art/Tones.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

using Value = std::string;

float Number(const Value& value)
{
    const std::optional<float> number = ParseFloat(value);
    if (!number)
        throw Error(value + " is neither a number nor a variable that holds one");
    return *number;
}

// Turns a result back into text, so 1 / 3 becomes 0.3333. Adding 0.0 makes a plain zero of the
// minus zero that rounding leaves of a tiny negative number.
Value ValueOf(double number)
{
    if (!std::isfinite(number))
        throw Error("an expression divides by zero or has no finite value");
    // Four decimals are finer than any pixel, and keep exponents out of the text.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

// From 0 to 1, and always the same for the same arguments.
double Scatter(const std::vector<Value>& seeds)
{
    std::uint32_t state = 0;
    // The commas keep rand(1, 23) apart from rand(12, 3). The two dots add two more rounds, which
    // spread the last seed's final character further. The state wraps at 32 bits by design of
    // unsigned arithmetic.
    for (const char character : Join(seeds, ",") + "..") {
        state = (state + static_cast<unsigned char>(character)) * 0x9e3779b1;
        state ^= state >> 15;
    }
    return state % 10000 / 10000.0;
}

Value Mix(const Value& from, const Value& to, float share)
{
    // Blends as colours if both ends are paints; otherwise both have to be numbers.
    const std::optional<Color> fromColor = ParsePaint(from);
    const std::optional<Color> toColor = ParsePaint(to);
    if (fromColor && toColor)
        return PaintText(Math::Lerp(*fromColor, *toColor, share));
    return ValueOf(Math::LerpUnbounded(Number(from), Number(to), share));
}

Value Call(std::string_view name, const std::vector<Value>& arguments)
{
    // Name and count are matched together, so a known function with the wrong number of arguments
    // ends at the throw below.
    const auto is = [&](std::string_view function, size_t count) {
        return name == function && arguments.size() == count;
    };
    const auto number = [&](size_t index) { return Number(arguments[index]); };
    // Angles are in degrees, and a cosine is the sine 90 degrees on: cos(60) is sin(150), which is
    // 0.5.
    if (is("sin", 1) || is("cos", 1))
        return ValueOf(std::sin((number(0) + (name == "cos" ? 90 : 0)) * Math::kDegToRad));
    if (is("abs", 1))
        return ValueOf(std::abs(number(0)));
    if (is("floor", 1))
        return ValueOf(std::floor(number(0)));
    // The root of a negative number is not finite, so ValueOf throws.
    if (is("sqrt", 1))
        return ValueOf(std::sqrt(number(0)));
    if (is("pow", 2))
        return ValueOf(std::pow(number(0), number(1)));
    // Returns the argument as it was written, without rounding. For min(2, 5) both comparisons are
    // true, which picks the first.
    if (is("min", 2) || is("max", 2))
        return arguments[(number(0) < number(1)) == (name == "min") ? 0 : 1];
    if (is("clamp", 3))
        return ValueOf(Math::Clamp(number(0), number(1), number(2)));
    if (is("mix", 3))
        return Mix(arguments[0], arguments[1], number(2));
    if (is("if", 3))
        return arguments[number(0) != 0 ? 1 : 2];
    if (name == "rand")
        return ValueOf(Scatter(arguments));
    if (name == "pick" && arguments.size() > 1) {
        const int count = static_cast<int>(arguments.size()) - 1;
        // Wraps round at either end, as % alone keeps the sign: pick(-1, a, b, c) has a count of
        // 3, so -1 becomes 2 and gives c.
        return arguments[1 + (Math::FloorInt(number(0)) % count + count) % count];
    }
    throw Error(fmt::format("there is no function {} of {} arguments", name, arguments.size()));
}

Value Apply(std::string_view operation, const Value& left, const Value& right)
{
    if (operation == "==" || operation == "!=") {
        // Equal as text or as numbers, so 1.0 == 1 holds. The first ParseFloat is a guard: two
        // words both parse to nothing, and red == blue would otherwise be true.
        const bool equal = left == right || (ParseFloat(left) && ParseFloat(left) == ParseFloat(right));
        return ValueOf(equal == (operation == "=="));
    }
    const double a = Number(left);
    const double b = Number(right);
    const bool orEqual = operation.ends_with('=') && a == b;
    // The first character is enough to tell the operations apart, as orEqual has dealt with the
    // second one of <= and >=.
    switch (operation.front()) {
    case 'o':
        return ValueOf(a != 0 || b != 0);
    case 'a':
        return ValueOf(a != 0 && b != 0);
    case '<':
        return ValueOf(a < b || orEqual);
    case '>':
        return ValueOf(a > b || orEqual);
    case '+':
        return ValueOf(a + b);
    case '-':
        return ValueOf(a - b);
    case '*':
        return ValueOf(a * b);
    case '/':
        return ValueOf(a / b);
    default:
        // The remainder takes the sign of the divisor, so -1 % 3 is 2. A divisor of zero gives no
        // finite value and throws.
        return ValueOf(a - b * std::floor(a / b));
    }
}

// From the loosest to the tightest.
const std::vector<std::vector<std::string_view>> kOperations = {
    {"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
// The index of the comparisons in kOperations, which has to change if a level is added before
// them.
constexpr size_t kComparisons = 2;

class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : text(text), scope(scope) {}

    Value Whole()
    {
        Value value = Binary(0);
        if (!Peek().empty())
            Unexpected();
        return value;
    }

private:
    // Numbers, names and colours such as #ff8800 are one kind of token. A minus sign is not part
    // of it, so "a-1" is three tokens.
    static bool IsWordCharacter(char character)
    {
        return std::isalnum(static_cast<unsigned char>(character)) ||
               std::string_view("_.#").find(character) != std::string_view::npos;
    }

    std::string_view Peek()
    {
        text = Trim(text);
        const size_t word = std::ranges::find_if_not(text, IsWordCharacter) - text.begin();
        // A token is a word, a pair such as "<=" or a single character. The bracket is excepted so
        // that "(a)==b" is not read as ")=". At the end of the text the token is empty.
        return text.substr(0, word > 0 ? word : text.size() > 1 && text[1] == '=' && text[0] != ')' ? 2 : 1);
    }

    bool Take(std::string_view token)
    {
        // Whole tokens are compared, so "not" does not match the start of "nothing".
        const bool found = Peek() == token;
        text.remove_prefix(found ? token.size() : 0);
        return found;
    }

    [[noreturn]] void Unexpected() const
    {
        throw Error(text.empty() ? "an expression ends too soon" : fmt::format("unexpected \"{}\"", text));
    }

    Value Binary(size_t level)
    {
        if (level == kOperations.size())
            return Operand();
        Value value = Binary(level + 1);
        while (std::ranges::count(kOperations[level], Peek()) > 0) {
            const std::string_view operation = Peek();
            Take(operation);
            // The right side is read one level tighter, which groups from the left: 10 - 4 - 3 is
            // 3.
            value = Apply(operation, value, Binary(level + 1));
        }
        return value;
    }

    Value Operand()
    {
        if (Take("-"))
            return ValueOf(-Number(Operand()));
        // Reaches as far as a comparison does: "not a == b" negates the comparison, while "not a
        // and b" negates a alone.
        if (Take("not"))
            return ValueOf(Number(Binary(kComparisons)) == 0);
        if (Take("(")) {
            Value value = Binary(0);
            Close();
            return value;
        }
        const std::string_view word = Peek();
        if (word.empty() || !IsWordCharacter(word.front()))
            Unexpected();
        Take(word);
        if (Take("("))
            return Call(word, Arguments());
        // A word that names no variable stands for itself, which is how plain numbers and colours
        // get through.
        const std::string* variable = scope.FindVariable(word);
        return variable ? *variable : Value(word);
    }

    std::vector<Value> Arguments()
    {
        // At least one argument is required, so empty brackets throw.
        std::vector<Value> arguments{Binary(0)};
        while (Take(","))
            arguments.push_back(Binary(0));
        Close();
        return arguments;
    }

    void Close()
    {
        if (!Take(")"))
            Unexpected();
    }

    std::string_view text;
    const Scope& scope;
};

} // namespace

std::string Evaluate(std::string_view expression, const Scope& scope)
{
    return Parser(expression, scope).Whole();
}

} // namespace bake
