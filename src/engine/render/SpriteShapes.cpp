/*
 * Turns a sprite and a rectangle into triangles appended to a mesh, and trims meshes with straight
 * cuts. A sliced sprite without borders falls back on the stretched form. A tiled one whose
 * texture does not repeat is built from stretched copies, whose overhang is then cut off. Cuts
 * refill the mesh from a copy, clipped triangle by triangle, so they act on everything that the
 * mesh holds, not just on the latest shape.
 */
#include "engine/render/SpriteShapes.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>
#include <array>

namespace SpriteShapes {
namespace {

// The four cuts along one axis of a nine-sliced sprite.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

Cuts CutAxis(float start, float length, float lowBorder, float highBorder, float nativeLength, float unit)
{
    // One factor shrinks both borders when they do not fit: 10 and 10 on a length of 12 give 0.6,
    // so the cuts fall at 0, 6, 6 and 12 and the middle closes up. The uv cuts ignore it.
    const float scale = std::min(unit, Math::Fraction(length, lowBorder + highBorder));
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0, lowBorder / nativeLength, 1 - highBorder / nativeLength, 1}};
}

Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    return {Math::Lerp(a.position, b.position, t), Math::Lerp(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t)};
}

// `kept` must be another mesh than `whole`, as growing its vertices would invalidate `from` and
// `to`.
void AddPartInFront(Mesh& kept, const Mesh& whole, Vec2 point, Vec2 normal)
{
    for (std::size_t triangle = 0; triangle + 2 < whole.triangles.size(); triangle += 3) {
        const int first = static_cast<int>(kept.vertices.size());
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = whole.vertices[whole.triangles[triangle + corner]];
            const Vertex& to = whole.vertices[whole.triangles[triangle + (corner + 1) % 3]];
            const float fromSide = Dot(from.position - point, normal);
            const float toSide = Dot(to.position - point, normal);
            if (fromSide > 0)
                kept.vertices.push_back(from);
            // An edge that changes sides adds its crossing point: distances 3 and -1 give 0.75.
            // Differing sides also keep the divisor from being zero.
            if ((fromSide > 0) != (toSide > 0))
                kept.vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // Zero, three or four corners are left, which fan out into zero, one or two triangles.
        for (int last = first + 2; last < static_cast<int>(kept.vertices.size()); ++last)
            kept.AddTriangle(first, last - 1, last);
    }
}

} // namespace

void AddStretched(Mesh& mesh, const Sprite& sprite, const Rect& rect)
{
    if (!sprite)
        return mesh.AddQuad(rect);

    // The bake trims empty margins, so the texture covers only a part of the native box.
    const SpriteRecord& record = sprite.Source()->record;
    const Vec2 drawn{record.pixelWidth / record.density, record.pixelHeight / record.density};
    // The vertical offset counts down from the top while y runs up: height 10, offset 2 and 5
    // drawn leave 3 below.
    const Vec2 corner{record.offsetX, record.height - record.offsetY - drawn.y};
    const Vec2 scale{Math::Fraction(rect.size.x, record.width), Math::Fraction(rect.size.y, record.height)};
    mesh.AddQuad({rect.min + corner * scale, drawn * scale});
}

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unit)
{
    const Insets border = sprite.Border();
    if (border == Insets{})
        return AddStretched(mesh, sprite, rect);

    const Cuts x = CutAxis(rect.min.x, rect.size.x, border.left, border.right, sprite.Size().x, unit);
    const Cuts y = CutAxis(rect.min.y, rect.size.y, border.bottom, border.top, sprite.Size().y, unit);
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            mesh.AddVertex({x.place[column], y.place[row]}, {x.uv[column], y.uv[row]});
    }
    // A cell goes by its lower left vertex in rows of four, so the last column and row begin none.
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        mesh.AddTriangle(first + cell, first + cell + 1, first + cell + 5);
        mesh.AddTriangle(first + cell, first + cell + 5, first + cell + 4);
    }
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& rect, float unit)
{
    const Vec2 tile = sprite.Size() * unit;
    // Leaves before the divisions by the tile's size below.
    if (tile.x <= 0 || tile.y <= 0)
        return mesh.AddQuad(rect);
    const Vec2 count{rect.size.x / tile.x, rect.size.y / tile.y};
    if (sprite.Source()->record.repeat)
        return mesh.AddQuad(rect, {{}, count});

    for (int row = 0; row < Math::CeilInt(count.y); ++row) {
        for (int column = 0; column < Math::CeilInt(count.x); ++column)
            AddStretched(mesh, sprite, {rect.min + Vec2{tile.x * column, tile.y * row}, tile});
    }
    // With tiles 10 wide, a width of 25 takes three columns, which reach 30; the cuts bring them
    // back to 25.
    CutAlong(mesh, rect.Max(), {-1, 0});
    CutAlong(mesh, rect.Max(), {0, -1});
}

void CutAlong(Mesh& mesh, Vec2 point, Vec2 normal)
{
    static Mesh whole;
    whole = mesh;
    mesh.Clear();
    AddPartInFront(mesh, whole, point, normal);
}

// Up to a half turn a slice is what two cuts leave. A wider one is a whole half and such a slice of the other half.
void CutSlice(Mesh& mesh, Vec2 center, float from, float sweep)
{
    // Separate from the copy in CutAlong, which each cut overwrites.
    static Mesh whole;
    whole = mesh;
    const bool isWide = sweep > 180;
    const Vec2 ahead = Vec2::FromAngle(from + 90);
    // From 0 through 270, the two cuts leave 180 to 270, and the half from 0 to 180 is added
    // afterwards.
    CutAlong(mesh, center, isWide ? -ahead : ahead);
    CutAlong(mesh, center, Vec2::FromAngle(from + sweep - 90));
    if (isWide)
        AddPartInFront(mesh, whole, center, ahead);
}

} // namespace SpriteShapes
