/*
 * Reads the text of an enum's enumerators into pairs of name and number, and answers lookups both
 * ways by walking them in declared order.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

EnumNames::EnumNames(std::string_view list)
{
    int next = 0;
    for (const std::string& enumerator : Split(list, ',')) {
        const std::vector<std::string> sides = Split(enumerator, '=');
        // A given value restarts the count, as in C++: "Up, Down, None = 4, Last" gives 0, 1, 4,
        // 5.
        if (sides.size() == 2)
            next = ParseInt(sides[1]).value();
        entries.emplace_back(Trim(sides[0]), next++);
    }
}

std::string EnumNames::NameOf(int value) const
{
    // Where names share a number, the first declared wins.
    for (const auto& [name, number] : entries) {
        if (number == value)
            return name;
    }
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view wanted) const
{
    for (const auto& [name, number] : entries) {
        if (name == wanted && !name.empty())
            return number;
    }
    return std::nullopt;
}
