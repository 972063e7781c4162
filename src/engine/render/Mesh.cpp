/*
 * Builds triangle lists from vertices and indexes into them; quads and lines append to what is
 * there, so several shapes can share a mesh until Clear.
 */
#include "engine/render/Mesh.h"

void Mesh::Clear()
{
    vertices.clear();
    triangles.clear();
}

int Mesh::AddVertex(Vec2 position, Vec2 uv, Color color)
{
    vertices.push_back({position, uv, color});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c)
{
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color)
{
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        AddVertex(rect.min + rect.size * corner, uv.min + uv.size * corner, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Mesh::AddLine(Vec2 from, Vec2 to, float width, Color color)
{
    const Vec2 along = to - from;
    // Maps a unit band onto the line: from (0, 0) to (10, 0) with width 2, the corner (-0.5, 0)
    // lands on (0, 1) and (0.5, 1) on (10, -1).
    const Affine band{Vec2{along.y, -along.x}.Normalized() * width, along, from};
    const std::size_t first = vertices.size();
    AddQuad({{-0.5f, 0}, {1, 1}}, {{0, 0}, {1, 1}}, color);
    for (std::size_t i = first; i < vertices.size(); ++i)
        vertices[i].position = band.Apply(vertices[i].position);
}
