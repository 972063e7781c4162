/*
 * Replaces each `{...}` in a cell with the whole number that its formula gives for a row index.
 * Formula computes while it reads: Sum calls Product, which calls Power, which calls Operand, and
 * a bracket leads back to Sum, so the nesting of calls sets the precedence. They share the unread
 * rest of the text, which Take and Number shorten, so a Formula can be evaluated only once.
 */
#include "bake/tables/Formula.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace bake {
namespace {

// Keeps 100 * 2.1 from being cut to 209.
constexpr double kSlack = 1e-6;

class Formula {
public:
    Formula(std::string_view text, int n) : text(text), rest(text), n(n) {}

    int Evaluate()
    {
        double value = Sum();
        if (Take(':')) {
            const double step = Number();
            // Rounds to a multiple of the step: `{17*3:5}` is 51, then round(10.2) * 5 = 50.
            value = std::round(value / step) * step;
        }
        // The comparison is negated so that NaN fails as well as infinity, which catches a
        // division, remainder or step by zero.
        if (!Trim(rest).empty() || !(std::abs(value) < INT_MAX))
            Fail();
        // The cast cuts towards zero, so the slack points away from it for either sign.
        return static_cast<int>(value + std::copysign(kSlack, value));
    }

private:
    double Sum()
    {
        double value = Product();
        while (true) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        double value = Power();
        // Works from left to right, and division floors at once: 7/2*2 is 3 * 2 = 6.
        while (true) {
            if (Take('*'))
                value *= Power();
            else if (Take('/'))
                value = std::floor(value / Power());
            else if (Take('%'))
                value = std::fmod(value, Power());
            else
                return value;
        }
    }

    double Power()
    {
        const double base = Operand();
        // Calling itself for the exponent makes powers group from the right: 2^3^2 is 2^9 = 512.
        return Take('^') ? std::pow(base, Power()) : base;
    }

    double Operand()
    {
        if (Take('n'))
            return n;
        if (!Take('('))
            return Number();
        const double value = Sum();
        if (!Take(')'))
            Fail();
        return value;
    }

    double Number()
    {
        // from_chars does not skip leading spaces. It does accept a minus, so `-3` is read here as
        // one number.
        rest = Trim(rest);
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc())
            Fail();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    bool Take(char symbol)
    {
        rest = Trim(rest);
        if (!rest.starts_with(symbol))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { throw Error(Format("cannot work out the formula \"{0}\"", text)); }

    // Kept whole for the error message, while `rest` shrinks. Both are views, so the cell's text
    // has to outlive the Formula.
    std::string_view text;
    std::string_view rest;
    int n;
};

} // namespace

std::string FillFormulas(std::string_view cell, int n)
{
    std::string filled;
    for (size_t open = cell.find('{'); open != cell.npos; open = cell.find('{')) {
        const size_t close = cell.find('}', open);
        if (close == cell.npos)
            throw Error(Format("the formula \"{0}\" is not closed", cell.substr(open)));
        filled += cell.substr(0, open);
        filled += ToText(Formula(cell.substr(open + 1, close - open - 1), n).Evaluate());
        // Cuts off what has been handled, so the next search starts behind the brace. `a{n+1}b`
        // with n = 2 becomes `a3b`, its last letter added after the loop.
        cell.remove_prefix(close + 1);
    }
    return filled.append(cell);
}

} // namespace bake
