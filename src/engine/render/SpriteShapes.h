#pragma once

#include "engine/render/Mesh.h"

class Sprite;

// The ways in which a sprite covers a rectangle. `unit` is the size of one of the sprite's pixels there.
namespace SpriteShapes {

void AddStretched(Mesh& mesh, const Sprite& sprite, const Rect& rect);
// Borders that do not fit are squeezed.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unit);
// From the lower left corner.
void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unit);

// Keeps what lies on the side of `point` that `normal` faces.
void CutAlong(Mesh& mesh, Vec2 point, Vec2 normal);
// Keeps a slice around `center`, counter-clockwise from one angle through `sweep` degrees.
void CutSlice(Mesh& mesh, Vec2 center, float from, float sweep);

} // namespace SpriteShapes
