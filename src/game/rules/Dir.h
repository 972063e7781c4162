#pragma once

#include "engine/core/Enum.h"

#include <array>

// A side of an island. The first four values index its bridges and gates; Up is towards the row before.
NAMED_ENUM(Dir, Up, Down, Left, Right, None, Middle);

inline constexpr std::array<Dir, 4> kSides{Dir::Up, Dir::Down, Dir::Left, Dir::Right};
