/*
 * Hands its mesh to the painter in the node's space, and can rebuild that mesh as a line.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Binder& bind)
{
    Renderer::Bind(bind);
    BIND_FIELDS(sprite, color, material);
}

void MeshRenderer::Draw(Painter& painter)
{
    painter.Draw(mesh, sprite, node->ToWorld(), {.color = color, .material = material});
}

void MeshRenderer::SetLine(const std::vector<Vec2>& points, float width)
{
    mesh.Clear();
    // A separate band for each pair of neighbours, so 4 points give 3; fewer than two leave the
    // mesh empty.
    for (std::size_t i = 1; i < points.size(); ++i)
        mesh.AddLine(points[i - 1], points[i], width);
}
