/*
 * Turns hex text into a colour, and gives nothing for a wrong length or a character that is no hex
 * digit.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: "ff8000" becomes 0xFF8000FF, so the shifts below serve both
    // lengths.
    if (hex.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
