#pragma once

#include "engine/render/Paint.h"

#include <functional>
#include <span>

class Camera;
class GlyphAtlas;
class Node;
class Renderer;
class Sprite;
class Texture;
struct DrawState;
struct Gpu;
struct GpuVertex;
struct Mesh;
struct SpriteCover;
struct SpriteRecord;
struct TextureRegion;

// Draws one picture the size of the window. Renderers and graphics hand it their meshes from back to front.
class Painter {
public:
    // Whatever is drawn while it lives is cut to a node's rectangle, or to the upright box around a turned one.
    class Clip {
    public:
        Clip(Painter& painter, const Node& node);
        ~Clip() { painter.clip = outer; }

    private:
        Painter& painter;
        Rect outer;
    };

    // Told as each picture begins, then of each mesh as it goes to be drawn, with the sprite that textures it (none for
    // text) and the transform from the mesh's space to pixels from the lower left of the target. A picture painted
    // again, after a first painting that sent sheets to be decoded, begins anew: that painting does not show. Only one
    // is told at a time; an empty one stops it.
    // Then of the triangles that go to be drawn in its place, three corners each from -1 to 1 across the target, and
    // whether they are blended.
    struct Watcher {
        std::function<void()> onPicture;
        std::function<void(const Mesh&, const Sprite*, const Affine& toPixels, const Paint&)> onMesh;
        std::function<void(std::span<const GpuVertex> corners, bool blended)> onTriangles;
    };
    static void Watch(Watcher watcher);

    // Painting the same picture again, after one that sent sheets to be decoded, moves and drops nothing that the
    // first painting located.
    Painter(Gpu& gpu, Color background, bool isAgain = false);

    // What follows is in that camera's world, or in screen positions for null.
    void LookThrough(const Camera* viewer);
    // The renderers of a subtree that belong in the current view, from back to front.
    void DrawSorted(const Node& root, const Renderer* except = nullptr);
    void Finish();

    // Nothing is loaded or drawn for what lies out of sight.
    void Draw(const Mesh& mesh, const Sprite& sprite, const Affine& toWorld, const Paint& paint);

    // For texts. `isSharp` puts the mesh's origin on a whole pixel.
    GlyphAtlas& Glyphs();
    void DrawGlyphs(const Mesh& mesh, const Affine& toWorld, const Paint& paint, bool isSharp);
    float PixelsPerUnit(const Affine& toWorld) const;
    bool IsInSight(const Rect& rect, const Affine& toWorld) const;

private:
    void CollectRenderers(const Node& node, const Renderer* except) const;
    bool Shows(const Renderer& renderer) const;
    template <class Locate>
    void Submit(const Mesh& mesh, const Sprite* sprite, const Affine& toPixels, const Paint& paint, Locate locate);
    DrawState StateFor(const Texture& texture, const Affine& toPixels, const Paint& paint) const;
    static bool IsOpaquePaint(const DrawState& state, const Paint& paint, std::span<const GpuVertex> placed);
    static bool IsUprightQuad(const Mesh& mesh, const Affine& toPixels, bool isTiled);
    bool SubmitParts(const Mesh& mesh, const SpriteCover& cover, const SpriteRecord& record,
                     const TextureRegion& region, const Affine& toPixels, const GpuVertex& colors,
                     const DrawState& state, bool mayBeOpaque, bool hasEffects, const Rect& bounds, bool isWhole);

    Gpu& gpu;
    const Camera* camera = nullptr;
    Affine worldToPixels;
    Rect clip;
};
