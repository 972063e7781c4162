/*
 * Converts between numbers and text, fills format strings, and splits, joins and decodes UTF-8.
 * The three number parsers share ParseNumber, which reports failure as an empty optional. The
 * scanning functions work on string views and cut what they have handled off the front, so each
 * pass of their loops must take at least one byte.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts no plus sign, so one is dropped here. "+-5" keeps its plus and so fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and values out of range for T both give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<std::string> arguments)
{
    constexpr int kMostDigits = 99;
    const std::size_t colon = place.find(':');
    // Without a colon the whole place is the index. The type is unsigned, so "{-1}" does not parse
    // and stays as written.
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    std::string text = arguments.begin()[*index];
    if (colon != std::string_view::npos && place.substr(colon).starts_with(":D")) {
        const std::size_t digits = std::clamp(ParseInt(place.substr(colon + 2)).value_or(0), 0, kMostDigits);
        const std::size_t sign = text.starts_with('-') ? 1 : 0;
        // The zeros go after the minus: "-5" with D2 becomes "-05". The min keeps the unsigned
        // subtraction from wrapping when the text is already longer.
        text.insert(sign, digits - std::min(digits, text.size() - sign), '0');
    }
    return text;
}

} // namespace

std::string ToText(float value)
{
    // Zero is handled apart because negative zero would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string ToText(double value)
{
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

std::string FormatTexts(std::string_view format, std::initializer_list<std::string> arguments)
{
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        // Doubled braces are tested before places, so "{{0}}" comes out as "{0}" and is not
        // filled.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (const auto filled = close != std::string_view::npos
                                           ? FillPlace(format.substr(1, close - 1), arguments)
                                           : std::nullopt) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            // Only one character is copied, so an unfilled place comes out as written while the
            // scan goes on inside it.
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        // The trim has put a word at the front. For the last one the search gives npos, and substr
        // takes the rest.
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    // The first piece is known by its address, not by `text` being empty, so "" and "a" joined by
    // "," give ",a".
    for (const std::string& piece : pieces)
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // Bytes of multi-byte characters lie outside A to Z and pass unchanged.
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match and never sees inserted text, so replacing "a" with
    // "aa" ends. An empty `from` would match for ever, so it replaces nothing.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0 for ASCII, and 1 for a continuation byte
    // that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // The mask keeps the lead's payload. E2 82 AC has length 3: 0x2, then 0x82, then 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so a good character after a broken one is
        // still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point;
}

int Utf16Length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}
