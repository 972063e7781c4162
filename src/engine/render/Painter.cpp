/*
 * Turns meshes in node space into batched triangles on the target for one picture. A painter
 * starts in screen positions; LookThrough changes the view by setting worldToPixels, DrawSorted
 * gathers a subtree's renderers and lets them draw themselves, and Finish flushes the batcher.
 * Draw and DrawGlyphs both end in Submit, which culls against the clip, finds the texture, colours
 * the vertices and batches either a sprite's visible parts or the whole mesh. The list of
 * renderers, the watcher and the scratch vectors are shared between painters, so two must not
 * paint at once.
 */
#include "engine/render/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/Gpu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A material as vertex data: the texture is greyed, multiplied by one colour, and has another added.
struct Recipe {
    // From 0 to 1; SetColors stores it in the alpha of the vertex's effect.
    float grey = 0;
    Color multiplied;
    Color added = Color::Clear();

    // When false, the tint alone carries the material.
    bool HasEffects() const { return grey > 0 || added != Color::Clear(); }
};

Recipe RecipeOf(Material material)
{
    switch (material) {
    case Material::Gray:
        return {.grey = 1};
    case Material::White:
        // A white tint brings a texture value of 0.5 to 0.5 * 0.2 + 0.8 = 0.9.
        return {0, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}};
    case Material::Red:
        return {0, {0.35f, 0.25f, 0.2f}, {0.65f, 0.08f, 0.04f}};
    case Material::GlowRed:
        return {0, {0.85f, 0.62f, 0.58f}, {0.3f, 0.02f, 0}};
    case Material::Stone:
        return {1, {0.6f, 0.59f, 0.56f}, {0.16f, 0.16f, 0.17f}};
    case Material::Additive:
        // The tint keeps its colour but loses its alpha, which under premultiplied blending adds
        // the colour to what lies behind.
        return {.multiplied = {1, 1, 1, 0}};
    // CircleHole and Dissolve end here too: StateFor gives them shaders of their own, and their
    // vertex colours stay plain.
    default:
        return {};
    }
}

Pixel ToPixel(Color color)
{
    // Rounds to the nearest byte, 0.5 giving 128. Clamping first keeps the cast within a byte's
    // range.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Math::ClampUnit(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetColors(GpuVertex& vertex, Color color, const Recipe& recipe)
{
    // The tint is greyed too, by luma weights, or it would colour the greyed texture again: pure
    // red becomes 0.299 in all three channels.
    if (recipe.grey > 0)
        color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float alpha = Math::ClampUnit(color.a);
    // Premultiplied by alpha. Alpha is set to 1 before the scaling so that it is not applied twice
    // to itself: white at half alpha gives 128 in all four channels.
    vertex.tint = ToPixel(color.WithAlpha(1) * recipe.multiplied * alpha);
    // The grey goes in after the scaling, so that fading a mesh does not bring its colours back.
    vertex.effect = ToPixel((recipe.added * alpha).WithAlpha(recipe.grey));
}

// Grows a box from one transformed corner until it holds the other three; a unit square turned by
// 45 degrees gets a box about 1.41 wide.
Rect BoxAround(const Rect& rect, const Affine& transform)
{
    Rect box{transform.Apply(rect.min), {}};
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
        box = box.Including(transform.Apply(rect.min + rect.size * corner));
    return box;
}

// Empty when they do not meet, or when `b` holds a NaN.
Rect Intersection(const Rect& a, const Rect& b)
{
    // The argument order matters: std::max and std::min return their first argument when a
    // comparison involves a NaN, so a NaN in `b` stays in the result and fails the test below. The
    // other way round it would vanish, and the result would fall back on `a`.
    const Rect shared = Rect::FromCorners({std::max(b.min.x, a.min.x), std::max(b.min.y, a.min.y)},
                                          {std::min(b.Max().x, a.Max().x), std::min(b.Max().y, a.Max().y)});
    // Rectangles that merely touch count as not meeting. Callers compare with Rect{} to learn that
    // nothing is shared.
    return shared.size.x > 0 && shared.size.y > 0 ? shared : Rect{};
}

Rect BoundsOf(const Mesh& mesh)
{
    // at() throws on a mesh without vertices; Submit turns away meshes without triangles before it
    // asks.
    Vec2 min = mesh.vertices.at(0).position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromCorners(min, max);
}

// An upright quad of one colour, whose texture runs along its sides, is cut to the whole pixels that a clip keeps, as
// the clip would cut it, so that it needs the clip no more. Gives its new bounds, or none for any other mesh.
std::optional<Rect> CutUprightQuad(const Mesh& mesh, const Affine& toPixels, const Rect& kept, Vec2 target,
                                   std::vector<GpuVertex>& placed)
{
    if (mesh.vertices.size() != 4 || mesh.triangles.size() != 6)
        return std::nullopt;
    // In the same order as `placed`, which Submit fills from the same vertices, so index i means
    // the same corner in both.
    std::array<Vec2, 4> pixels;
    for (std::size_t i = 0; i < 4; ++i)
        pixels[i] = toPixels.Apply(mesh.vertices[i].position);
    const auto [left, right] = std::ranges::minmax(pixels, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(pixels, {}, &Vec2::y);
    const Vec2 low{left.x, bottom.y};
    const Vec2 high{right.x, top.y};
    // A quad without width or height would make the interpolation below divide by zero.
    if (low.x >= high.x || low.y >= high.y)
        return std::nullopt;
    // The texture coordinates at the low and the high side of each axis.
    Vec2 lowUv;
    Vec2 highUv;
    for (std::size_t i = 0; i < 4; ++i) {
        // Exact comparison is enough, because low and high were copied from these very values. A
        // corner on neither side of an axis means that the quad is turned or skewed.
        const bool isLeft = pixels[i].x == low.x;
        const bool isBottom = pixels[i].y == low.y;
        // The cut moves positions and texture coordinates but does not blend colours, so the
        // corners must share theirs.
        if ((!isLeft && pixels[i].x != high.x) || (!isBottom && pixels[i].y != high.y) ||
            placed[i].tint != placed[0].tint || placed[i].effect != placed[0].effect)
            return std::nullopt;
        (isLeft ? lowUv : highUv).x = placed[i].uv.x;
        (isBottom ? lowUv : highUv).y = placed[i].uv.y;
    }
    // The loop above kept the last coordinate seen on each side. Both corners of a side must agree
    // with it, or the texture does not run along the sides. A mirrored texture passes, with lowUv
    // above highUv.
    for (std::size_t i = 0; i < 4; ++i) {
        if (placed[i].uv.x != (pixels[i].x == low.x ? lowUv : highUv).x ||
            placed[i].uv.y != (pixels[i].y == low.y ? lowUv : highUv).y)
            return std::nullopt;
    }
    const Vec2 cutLow{std::max(low.x, kept.min.x), std::max(low.y, kept.min.y)};
    const Vec2 cutHigh{std::min(high.x, kept.Max().x), std::min(high.y, kept.Max().y)};
    // Nothing would be left to draw; the caller then keeps the uncut mesh and its clip.
    if (cutLow.x >= cutHigh.x || cutLow.y >= cutHigh.y)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        GpuVertex& vertex = placed[i];
        const float x = pixels[i].x == low.x ? cutLow.x : cutHigh.x;
        const float y = pixels[i].y == low.y ? cutLow.y : cutHigh.y;
        // A side that is not cut keeps its exact position and texture coordinate, free of new
        // rounding.
        if (x != pixels[i].x) {
            // For a quad from pixel 100 to 200 with u from 0 to 1, cut at 150 on a target 800
            // wide, x becomes 150 * 2 / 800 - 1 = -0.625 and u becomes 0.5.
            vertex.position.x = x * 2 / target.x - 1;
            vertex.uv.x = lowUv.x + (x - low.x) / (high.x - low.x) * (highUv.x - lowUv.x);
        }
        if (y != pixels[i].y) {
            vertex.position.y = y * 2 / target.y - 1;
            vertex.uv.y = lowUv.y + (y - low.y) / (high.y - low.y) * (highUv.y - lowUv.y);
        }
    }
    return Rect::FromCorners(cutLow, cutHigh);
}

// Equal depths are settled by the place in the tree, later ones on top. std::sort does not keep
// the order of equals, so the place has to be part of the comparison.
struct Listed {
    Renderer::Depth depth;
    std::size_t placeInTree;
    Renderer* renderer;

    bool operator<(const Listed& other) const
    {
        return depth != other.depth ? depth < other.depth : placeInTree < other.placeInTree;
    }
};

// A stack: each group sorts its own renderers at the top.
std::vector<Listed> listed;

Painter::Watcher watcher;

} // namespace

// Nested clips can only narrow one another, and a node out of sight leaves an empty clip. The box
// is fixed with the view in force now. As the destructor puts `outer` back, clips must end in the
// reverse order of their making.
Painter::Clip::Clip(Painter& painter, const Node& node) : painter(painter), outer(painter.clip)
{
    painter.clip = Intersection(outer, BoxAround(node.LocalRect(), painter.worldToPixels * node.ToWorld()));
}

void Painter::Watch(Watcher watching)
{
    watcher = std::move(watching);
}

Painter::Painter(Gpu& gpu, Color background, bool isAgain) : gpu(gpu), clip{{}, Screen::PixelSize()}
{
    // A Draw that throws leaves DrawSorted's entries behind, so a new picture starts from an empty
    // list.
    listed.clear();
    if (watcher.onPicture)
        watcher.onPicture();
    gpu.batcher.BeginPicture(Screen::PixelSize());
    gpu.batcher.Clear(&background);
    // Once the clear has begun this picture, the driver has let go of what the last one drew, and the textures that
    // are dropped now are freed before new ones are made.
    if (!isAgain)
        gpu.pages.BeginPicture();
    gpu.glyphs.BeginPicture();
    LookThrough(nullptr);
}

void Painter::LookThrough(const Camera* viewer)
{
    camera = viewer;
    // Screen positions to pixels. For a camera, its own mapping from world to screen is multiplied
    // in on the right below, and so applied first.
    worldToPixels = Affine::From({}, 0, Vec2::All(Screen::PixelScale()));
    // The canvases on the screen turn between texts and the sprites of several sheets at every step, over few pixels.
    gpu.batcher.MixTextures(camera == nullptr);
    if (camera == nullptr)
        return;
    // Twice the orthographic size fills the screen's height: a size of 5 on a height of 1000 makes
    // one world unit 100 screen units.
    const float scale = Math::Fraction(Screen::Height(), 2 * camera->orthographicSize);
    // Shifts the world's origin to where the camera shows it. The angle is 0, so a view only
    // scales and shifts, which PixelsPerUnit relies on.
    worldToPixels = worldToPixels * Affine::From(camera->WorldToScreen({}), 0, Vec2::All(scale));
    // A picture that is to be painted again hands the driver nothing more: the sheets written for the next painting
    // would wait for it to be drawn.
    if (!gpu.pages.HasDeferred())
        gpu.batcher.Clear(camera->clearColor.a > 0 ? &camera->clearColor : nullptr);
    // Before the world's other shapes, so that those drawn Inside find the masks in place.
    SpriteMask::DrawAll(*this);
}

void Painter::DrawSorted(const Node& root, const Renderer* except)
{
    // Entries below this belong to outer calls that are still drawing, and must stay as they are.
    const std::size_t first = listed.size();
    CollectRenderers(root, except);
    std::sort(listed.begin() + first, listed.end());
    // By index, not by iterator: a renderer's Draw may call DrawSorted again, which can move the
    // list's memory as it grows.
    for (std::size_t i = first; i < listed.size(); ++i)
        listed[i].renderer->Draw(*this);
    listed.resize(first);
}

void Painter::CollectRenderers(const Node& node, const Renderer* except) const
{
    const std::size_t first = listed.size();
    for (const auto& component : node.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer == nullptr || renderer == except)
            continue;
        // One that draws the subtree draws the node's other renderers too.
        const bool drawsAll = renderer->DrawsSubtree() && except == nullptr;
        // Drops what this node has listed so far, so that those renderers are not drawn twice.
        if (drawsAll)
            listed.resize(first);
        if (renderer->IsEnabled() && Shows(*renderer))
            listed.push_back({renderer->SortingDepth(), listed.size(), renderer});
        // Also reached when the renderer is disabled or belongs to another view: its whole subtree
        // then stays out with it.
        if (drawsAll)
            return;
    }
    for (const auto& child : node.OwnedChildren()) {
        // Asks for the child's own switch alone, since the children of an inactive node are never
        // reached; the root itself is not tested. `except` is not passed on, because a non-null
        // one would stop groups further down from drawing their own subtrees.
        if (child->IsActiveItself())
            CollectRenderers(*child, nullptr);
    }
}

bool Painter::Shows(const Renderer& renderer) const
{
    // Overlays show in screen positions and nowhere else; other renderers need a camera that sees
    // their layer.
    return renderer.IsOverlay() ? camera == nullptr : camera != nullptr && camera->Sees(renderer.node->Layer());
}

// What a picture that is to be painted again has batched is dropped as the next painting begins.
void Painter::Finish()
{
    if (!gpu.pages.HasDeferred())
        gpu.batcher.Flush();
}

// `locate` is a callback so that the texture is looked up after the mesh has proved to be in
// sight, as looking it up may load it.
template <class Locate>
void Painter::Submit(const Mesh& mesh, const Sprite* sprite, const Affine& toPixels, const Paint& paint, Locate locate)
{
    if (mesh.triangles.empty() || paint.color.a <= 0)
        return;
    const Rect box = BoxAround(BoundsOf(mesh), toPixels);
    const Rect bounds = Intersection(clip, box);
    if (bounds == Rect{})
        return;

    // Called before the test for a repeat, so that a painting which will not show still asks for
    // the sheets of what is in sight.
    const TextureRegion region = locate();
    // The picture is to be painted again, or its sheet is on its way while the world is hidden.
    if (gpu.pages.HasDeferred() || region.texture == nullptr)
        return;
    if (watcher.onMesh)
        watcher.onMesh(mesh, sprite, toPixels, paint);
    const Recipe recipe = RecipeOf(paint.material);
    const Vec2 target = Screen::PixelSize();
    // Pixels to the range from -1 to 1: on a target 800 wide, pixel 0 goes to -1, 400 to 0 and 800
    // to 1.
    const Affine toTarget = Affine{{2 / target.x, 0}, {0, 2 / target.y}, {-1, -1}} * toPixels;
    static std::vector<GpuVertex> placed;
    placed.clear();
    for (const Vertex& vertex : mesh.vertices) {
        // Moves the mesh's coordinates into the texture's region: with a region from 0.5 to 0.75,
        // a coordinate of 0.5 becomes 0.625.
        placed.push_back({toTarget.Apply(vertex.position), region.uv.min + region.uv.size * vertex.uv});
        SetColors(placed.back(), vertex.color * paint.color, recipe);
    }

    DrawState state = StateFor(*region.texture, toPixels, paint);
    // Whether the clip leaves the box uncut; a successful cut below makes it true as well.
    bool isWhole = Batcher::Keeps(clip, box);
    const SpriteSource* source = sprite != nullptr ? sprite->Source() : nullptr;
    const SpriteCover* cover = source != nullptr ? &source->record.cover : nullptr;
    if (cover != nullptr && !cover->parts.empty()) {
        const SpriteRecord& record = source->record;
        const bool mayBeOpaque = IsOpaquePaint(state, paint, placed);
        if (cover->IsOpaque(record.pixelWidth, record.pixelHeight)) {
            // The sprite has no transparent pixels, so whether to blend depends on the paint
            // alone.
            state.blended = !mayBeOpaque;
        } else if (IsUprightQuad(mesh, toPixels, record.repeat) &&
                   SubmitParts(mesh, *cover, record, region, toPixels, placed.front(), state, mayBeOpaque,
                               recipe.HasEffects(), bounds, isWhole)) {
            // When SubmitParts gives up it has batched nothing, so going on to draw the whole mesh
            // does not draw anything twice.
            return;
        }
    }
    Rect drawn = bounds;
    // Cut here, the icons in the frames of a row share their draw calls.
    if (!isWhole) {
        if (const std::optional<Rect> cut = CutUprightQuad(mesh, toPixels, Batcher::KeptBy(clip), target, placed)) {
            drawn = *cut;
            isWhole = true;
        }
    }
    // The division drops an unfinished last triangle: 7 indexes give 6 corners.
    const std::span<GpuVertex> corners =
        gpu.batcher.Add(state, drawn, mesh.triangles.size() / 3 * 3, recipe.HasEffects(), isWhole);
    // Indexes are resolved here, so a quad's 4 vertices become 6 corners. An index out of range, a
    // negative one included, makes at() throw.
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = placed.at(mesh.triangles[i]);
    if (watcher.onTriangles)
        watcher.onTriangles(corners, state.blended);
}

bool Painter::IsOpaquePaint(const DrawState& state, const Paint& paint, std::span<const GpuVertex> placed)
{
    // The shaders that keep the texture's alpha, with a tint that keeps it whole.
    if ((state.shader != Shader::Plain && state.shader != Shader::Effects) || paint.material == Material::Additive)
        return false;
    // Tested after rounding to a byte, so an alpha of 0.999 still counts as whole.
    return std::ranges::all_of(placed, [](const GpuVertex& vertex) { return vertex.tint.a == 255; });
}

// A sprite's rectangle as AddQuad makes it, of one colour, upright on the target; a tiling sprite's may span many
// tiles.
bool Painter::IsUprightQuad(const Mesh& mesh, const Affine& toPixels, bool isTiled)
{
    // A quarter turn is refused along with any other. A mirrored transform passes, which is why
    // SubmitParts sorts what it computes from pixels.
    if (mesh.vertices.size() != 4 || mesh.triangles.size() != 6 || toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0)
        return false;
    const Vec2 low = mesh.vertices[0].uv;
    const Vec2 high = mesh.vertices[2].uv;
    // A tiling sprite may have any rising range, such as 0 to 3.5; any other must show its picture
    // exactly once and unmirrored. Either way the range is not empty, so SubmitParts may divide by
    // it.
    if (isTiled ? !(low.x < high.x && low.y < high.y) : low != Vec2{0, 0} || high != Vec2{1, 1})
        return false;
    const std::array<Vec2, 4> corners{low, {high.x, low.y}, high, {low.x, high.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        // One colour throughout, because SubmitParts gives the first vertex's colours to all the
        // parts.
        if (mesh.vertices[i].uv != corners[i] || mesh.vertices[i].color != mesh.vertices[0].color)
            return false;
    }
    const std::array<Vec2, 4> at{mesh.vertices[0].position, mesh.vertices[1].position, mesh.vertices[2].position,
                                 mesh.vertices[3].position};
    // The indexes that AddQuad writes into an empty mesh.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    return at[0].y == at[1].y && at[2].y == at[3].y && at[0].x == at[3].x && at[1].x == at[2].x &&
           std::ranges::equal(mesh.triangles, kTriangles);
}

// Draws only the parts of the sprite that show, in each tile in sight, the opaque ones without blending where the
// paint keeps them so; false, and nothing drawn, when they would be too many. The parts' corners are found in the
// mesh's space, and shared ones alike, so that the parts meet without a seam.
bool Painter::SubmitParts(const Mesh& mesh, const SpriteCover& cover, const SpriteRecord& record,
                          const TextureRegion& region, const Affine& toPixels, const GpuVertex& colors,
                          const DrawState& state, bool mayBeOpaque, bool hasEffects, const Rect& bounds, bool isWhole)
{
    constexpr std::size_t kMostQuads = 2048;
    const Vec2 low = mesh.vertices[0].position;
    const Vec2 high = mesh.vertices[2].position;
    const Vec2 uvLow = mesh.vertices[0].uv;
    const Vec2 uvHigh = mesh.vertices[2].uv;

    // What is in sight, in the sprite's tiles.
    const Vec2 pixelLow = toPixels.Apply(low);
    const Vec2 pixelHigh = toPixels.Apply(high);
    // Turns a pixel back into a texture coordinate. For a sprite from pixel 100 to 300 that
    // repeats twice, pixel 250 gives 150 / 200 * 2 = 1.5, the middle of the second tile. The
    // bounds are not empty, so neither is the sprite's extent in pixels.
    const auto tileAt = [](float pixel, float from, float to, float uvFrom, float uvTo) {
        return uvFrom + (pixel - from) / (to - from) * (uvTo - uvFrom);
    };
    const Vec2 seenA{tileAt(bounds.min.x, pixelLow.x, pixelHigh.x, uvLow.x, uvHigh.x),
                     tileAt(bounds.min.y, pixelLow.y, pixelHigh.y, uvLow.y, uvHigh.y)};
    const Vec2 seenB{tileAt(bounds.Max().x, pixelLow.x, pixelHigh.x, uvLow.x, uvHigh.x),
                     tileAt(bounds.Max().y, pixelLow.y, pixelHigh.y, uvLow.y, uvHigh.y)};
    // A mirrored transform swaps the two ends, so they are sorted again.
    const Rect seen = Rect::FromCorners({std::min(seenA.x, seenB.x), std::min(seenA.y, seenB.y)},
                                        {std::max(seenA.x, seenB.x), std::max(seenA.y, seenB.y)});

    struct Quad {
        Vec2 low;
        Vec2 high;
        bool opaque;
    };
    static std::vector<Quad> quads;
    quads.clear();
    const auto width = static_cast<float>(record.pixelWidth);
    const auto height = static_cast<float>(record.pixelHeight);
    // Takes in tiles that are partly seen: from 0.5 to 2.2 it visits 0, 1 and 2.
    for (int row = Math::FloorInt(seen.min.y); row < Math::CeilInt(seen.Max().y); ++row) {
        for (int column = Math::FloorInt(seen.min.x); column < Math::CeilInt(seen.Max().x); ++column) {
            for (const SpriteCover::Part& part : cover.parts) {
                // Parts are measured in pixels from the picture's top, while v rises from the
                // bottom. In tile 0 of a picture 100 high, a part at y 10 with height 20 runs from
                // v 0.7 to 0.9. The limits cut tiles that the mesh shows in part.
                const Vec2 from{
                    std::max(uvLow.x, static_cast<float>(column) + static_cast<float>(part.x) / width),
                    std::max(uvLow.y, static_cast<float>(row) + 1 - static_cast<float>(part.y + part.height) / height)};
                const Vec2 to{
                    std::min(uvHigh.x, static_cast<float>(column) + static_cast<float>(part.x + part.width) / width),
                    std::min(uvHigh.y, static_cast<float>(row) + 1 - static_cast<float>(part.y) / height)};
                // Skips parts that the limits have emptied and those out of sight.
                if (from.x >= to.x || from.y >= to.y || to.x <= seen.min.x || from.x >= seen.Max().x ||
                    to.y <= seen.min.y || from.y >= seen.Max().y)
                    continue;
                if (quads.size() == kMostQuads)
                    return false;
                quads.push_back({from, to, part.opaque});
            }
        }
    }

    const Vec2 target = Screen::PixelSize();
    const Affine toTarget = Affine{{2 / target.x, 0}, {0, 2 / target.y}, {-1, -1}} * toPixels;
    // In this form a share of 0 gives `from` and 1 gives `to` exactly, so the outer parts end on
    // the mesh's own edges.
    const auto at = [](float from, float to, float share) { return (1 - share) * from + share * to; };
    const auto place = [&](Vec2 uv) {
        const Vec2 share{(uv.x - uvLow.x) / (uvHigh.x - uvLow.x), (uv.y - uvLow.y) / (uvHigh.y - uvLow.y)};
        return toTarget.Apply({at(low.x, high.x, share.x), at(low.y, high.y, share.y)});
    };
    // Blending belongs to the draw state, so the two kinds of parts go to the batcher separately,
    // the blended ones first.
    for (const bool opaque : {false, true}) {
        const auto count = static_cast<std::size_t>(
            std::ranges::count_if(quads, [&](const Quad& quad) { return quad.opaque == opaque; }));
        if (count == 0)
            continue;
        DrawState partState = state;
        partState.blended = !(opaque && mayBeOpaque);
        // The count must match what the loop below writes: 6 corners for each quad of this kind.
        const std::span<GpuVertex> corners = gpu.batcher.Add(partState, bounds, 6 * count, hasEffects, isWhole);
        std::size_t next = 0;
        for (const Quad& quad : quads) {
            if (quad.opaque != opaque)
                continue;
            const std::array<Vec2, 4> uvs{quad.low, {quad.high.x, quad.low.y}, quad.high, {quad.low.x, quad.high.y}};
            std::array<GpuVertex, 4> vertices;
            for (std::size_t i = 0; i < 4; ++i) {
                vertices[i] = colors;
                vertices[i].position = place(uvs[i]);
                vertices[i].uv = region.uv.min + region.uv.size * uvs[i];
            }
            for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
                corners[next++] = vertices[corner];
        }
        if (watcher.onTriangles)
            watcher.onTriangles(corners, partState.blended);
    }
    return true;
}

DrawState Painter::StateFor(const Texture& texture, const Affine& toPixels, const Paint& paint) const
{
    DrawState state{.texture = &texture, .stencil = paint.stencil, .clip = clip};
    // Tested first, so a mask uses the mask shader whatever its material.
    if (paint.stencil == Stencil::Write) {
        state.shader = Shader::Mask;
    } else if (paint.material == Material::CircleHole) {
        const Vec2 center = toPixels.Apply(paint.settings.holeCenter);
        state.shader = Shader::CircleHole;
        // The hole is handed over in pixels: a radius of 2 at 50 pixels to the unit becomes 100.
        // The x axis gives the scale, so the hole stays round on a stretched mesh.
        state.settings = {center.x, center.y, paint.settings.holeRadius * toPixels.xAxis.Length()};
    } else if (paint.material == Material::Dissolve) {
        state.shader = Shader::Dissolve;
        state.settings = {paint.settings.dissolve, Screen::PixelScale()};
    }
    return state;
}

void Painter::Draw(const Mesh& mesh, const Sprite& sprite, const Affine& toWorld, const Paint& paint)
{
    Submit(mesh, &sprite, worldToPixels * toWorld, paint, [&] { return gpu.pages.Locate(sprite, camera != nullptr); });
}

GlyphAtlas& Painter::Glyphs()
{
    return gpu.glyphs;
}

void Painter::DrawGlyphs(const Mesh& mesh, const Affine& toWorld, const Paint& paint, bool isSharp)
{
    Affine toPixels = worldToPixels * toWorld;
    // Rounds to the nearest pixel, 10.4 to 10 and 10.6 to 11. The axes stay as they are, so the
    // size does not change.
    if (isSharp)
        toPixels.origin = {std::floor(toPixels.origin.x + 0.5f), std::floor(toPixels.origin.y + 0.5f)};
    Submit(mesh, nullptr, toPixels, paint, [&] { return TextureRegion{&gpu.glyphs.CurrentTexture()}; });
}

float Painter::PixelsPerUnit(const Affine& toWorld) const
{
    // The view's scale is the same on both axes. A stretched node counts by its longer axis:
    // scales of 1 and 2 at 50 pixels to the unit give 100.
    return worldToPixels.xAxis.x * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
}

bool Painter::IsInSight(const Rect& rect, const Affine& toWorld) const
{
    // Measured against the current clip, not the whole target. A transform that gives a NaN counts
    // as out of sight.
    return Intersection(clip, BoxAround(rect, worldToPixels * toWorld)) != Rect{};
}
