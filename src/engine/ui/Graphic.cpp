/*
 * Draws a node's rectangle from a cached mesh. Draw calls BuildMesh again when the mesh was marked
 * dirty or the rectangle changed; moving or fading the node reuses the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Error.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

void Graphic::Bind(Binder& bind)
{
    BIND_FIELDS(color, material, touchTarget, shadow, shadowColor);
}

void Graphic::Draw(Painter& painter, float opacity)
{
    const Rect rect = node->LocalRect();
    if (isMeshDirty || rect != builtRect) {
        // Cleared before the build, so a build that fails is not repeated at each draw.
        isMeshDirty = false;
        builtRect = rect;
        builtMesh.Clear();
        Guarded([&] { BuildMesh(builtMesh); });
    }
    if (shadow != Vec2{}) {
        const Color tone = shadowColor.WithAlpha(shadowColor.a * color.a * opacity);
        painter.Draw(builtMesh, MeshTexture(), node->ToWorld() * Affine{.origin = shadow}, {tone});
    }
    painter.Draw(builtMesh, MeshTexture(), node->ToWorld(),
                 {color.WithAlpha(color.a * opacity), material, materialSettings});
}

void Graphic::BuildMesh(Mesh& mesh) const
{
    mesh.AddQuad(node->LocalRect());
}
