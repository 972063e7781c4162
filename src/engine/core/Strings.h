#pragma once

#include "engine/core/Enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and nothing here looks at the locale.

// A float prints in its short general form of 7 digits: 1.2f * 10 is "12".
std::string ToText(float value);
std::string ToText(double value);

inline std::string ToText(std::string_view text)
{
    return std::string(text);
}

template <std::integral T>
std::string ToText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

template <NamedEnum E>
std::string ToText(E value)
{
    return NameOf(value);
}

// Fills "{0}" and "{1:D2}" (a whole number of at least 2 digits); "{{" and "}}" are braces. A place that has no
// argument stays as it is written.
std::string FormatTexts(std::string_view format, std::initializer_list<std::string> arguments);

template <class... T>
std::string Format(std::string_view format, const T&... arguments)
{
    return FormatTexts(format, {ToText(arguments)...});
}

// The whole text, but for white space around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Keeps empty pieces: an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Takes the first character off a text that is not empty. A broken sequence gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
int Utf16Length(std::string_view text);
