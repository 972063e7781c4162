#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tinted.h"

// Shows triangles or lines that code has built, in its node's own space.
class MeshRenderer : public Renderer, public Tinted {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    // Replaces the mesh by a line through the points.
    void SetLine(const std::vector<Vec2>& points, float width);

    Mesh mesh;
    // The mesh's texture; plain colour without one.
    Sprite sprite;
};
