#include "bake/art/Tones.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {

Color ShadeOf(Color base)
{
    const float brightest = std::max({base.r, base.g, base.b, 0.001f});
    const float saturation = 1 - std::min({base.r, base.g, base.b}) / brightest;
    const auto richer = [&](float channel) { return channel * Math::Lerp(1.0f, channel / brightest, 0.25f); };
    // Skin and gold would turn muddy if they lost as much red as other colours do.
    const float warmth = Math::ClampUnit(3 * (base.r - base.b)) * base.r * base.r;
    const float coolness = 0.93f - 0.16f * saturation * base.b / brightest - 0.08f * warmth;
    return {richer(base.r) * (0.78f + 0.15f * warmth * base.g), richer(base.g) * (0.79f + 0.04f * warmth * base.g),
            richer(base.b) * coolness + 0.03f * saturation, base.a};
}

Color LightOf(Color base)
{
    // A pale colour has little room left above it, and a dark one would turn chalky.
    const float brightness = 0.3f * base.r + 0.55f * base.g + 0.15f * base.b;
    const float strength = 0.2f + 0.65f * brightness * brightness;
    const auto lit = [&](float channel, float share) { return Math::Lerp(channel * 1.08f, 1.0f, strength * share); };
    return {lit(base.r, 1), lit(base.g, 0.95f), lit(base.b, 0.72f), base.a};
}

std::optional<Color> ParsePaint(std::string_view paint)
{
    if (!paint.starts_with('#'))
        return std::nullopt;
    if (paint.size() == 4)
        return Color::FromHex(fmt::format("{0}{0}{1}{1}{2}{2}", paint[1], paint[2], paint[3]));
    return Color::FromHex(paint);
}

std::string PaintText(Color color)
{
    const auto hex = [](float channel) {
        return fmt::format("{:02x}", Math::RoundInt(Math::ClampUnit(channel) * 255));
    };
    return "#" + hex(color.r) + hex(color.g) + hex(color.b) + (color.a < 1 ? hex(color.a) : "");
}

} // namespace bake
