#pragma once

#include "engine/core/Color.h"

#include <string>

// The tones of a colour under the game's one sun: shadows grow richer and lean to violet, lights lean to yellow.
namespace bake {

Color ShadeOf(Color base);
Color LightOf(Color base);

// "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for any other paint.
std::optional<Color> ParsePaint(std::string_view paint);
std::string PaintText(Color color);

} // namespace bake
