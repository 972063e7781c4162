#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose names can be printed and parsed. Values, where given, are decimal numbers.
//     NAMED_ENUM(Dir, Up, Down, None = 4);
#define NAMED_ENUM(Name, ...) NAMED_ENUM_WITH(inline, Name, __VA_ARGS__)

// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) NAMED_ENUM_WITH(friend, Name, __VA_ARGS__)

#define NAMED_ENUM_WITH(specifier, Name, ...)                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    specifier constexpr std::string_view EnumeratorList(Name)                                                          \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value)
{
    EnumeratorList(value);
};

// The names and values of one enum, read from its list of enumerators.
class EnumNames {
public:
    explicit EnumNames(std::string_view list);

    template <NamedEnum E>
    static const EnumNames& Of()
    {
        static const EnumNames names(EnumeratorList(E{}));
        return names;
    }

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<std::pair<std::string, int>> entries;
};

// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value)
{
    return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumNames::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
