/*
 * Draws sprites and stencil masks by building a mesh in the node's own space and handing it to the
 * painter with the node's transform. Enabled masks stand in a list shared by the whole program,
 * which DrawAll goes through to write the stencil that masked sprites are then tested against.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteShapes.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SpriteMask);

namespace {

constexpr float kUnit = 1 / Sprite::kPerWorldUnit;

// Holds bare pointers, so a mask must be taken out by OnDisabled before it is destroyed.
std::vector<SpriteMask*> masks;

// One mesh reused by every draw, to save allocating anew; what it held is lost at the next call.
Mesh& ScratchMesh()
{
    static Mesh mesh;
    mesh.Clear();
    return mesh;
}

Rect NativeBounds(const Sprite& sprite)
{
    // Puts the pivot at the node's origin: a sprite of 200 by 100 with its pivot at (100, 50)
    // starts at (-1, -0.5) and measures 2 by 1 world units.
    return {-sprite.Pivot() * kUnit, sprite.Size() * kUnit};
}

} // namespace

void SpriteRenderer::Bind(Binder& bind)
{
    Renderer::Bind(bind);
    BIND_FIELDS(sprite, color, material, drawMode, flipX, flipY, masked);
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!sprite)
        return;
    Mesh& mesh = ScratchMesh();
    AddShape(mesh);

    const Affine flip{{flipX ? -1.0f : 1, 0}, {0, flipY ? -1.0f : 1}};
    // The flip comes before the node's transform, so the sprite mirrors about its pivot and not
    // about the world's origin.
    painter.Draw(mesh, sprite, node->ToWorld() * flip,
                 {.color = color, .material = material, .stencil = masked ? Stencil::Inside : Stencil::Ignore});
}

Rect SpriteRenderer::LocalBounds() const
{
    return drawMode == DrawMode::Simple ? NativeBounds(sprite) : node->LocalRect();
}

// The bounds of the very mesh that Draw shows.
Rect SpriteRenderer::DrawnBounds() const
{
    Mesh mesh;
    if (sprite)
        AddShape(mesh);
    if (mesh.vertices.empty())
        return {};
    const Vec2 flip{flipX ? -1.0f : 1, flipY ? -1.0f : 1};
    // Starts at a real vertex, since an empty rectangle at the origin would draw the origin into
    // the bounds.
    Rect drawn{mesh.vertices.front().position * flip, {}};
    for (const Vertex& vertex : mesh.vertices)
        drawn = drawn.Including(vertex.position * flip);
    return drawn;
}

void SpriteRenderer::AddShape(Mesh& mesh) const
{
    if (drawMode == DrawMode::Sliced)
        SpriteShapes::AddSliced(mesh, sprite, LocalBounds(), kUnit);
    else if (drawMode == DrawMode::Tiled)
        SpriteShapes::AddTiled(mesh, sprite, LocalBounds(), kUnit);
    else
        SpriteShapes::AddStretched(mesh, sprite, LocalBounds());
}

void SpriteMask::Bind(Binder& bind)
{
    BIND_FIELDS(sprite);
}

void SpriteMask::DrawAll(Painter& painter)
{
    for (const SpriteMask* mask : masks) {
        Mesh& mesh = ScratchMesh();
        SpriteShapes::AddStretched(mesh, mask->sprite, NativeBounds(mask->sprite));
        painter.Draw(mesh, mask->sprite, mask->node->ToWorld(), {.stencil = Stencil::Write});
    }
}

void SpriteMask::OnEnabled()
{
    masks.push_back(this);
}

void SpriteMask::OnDisabled()
{
    std::erase(masks, this);
}
