#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

struct Vertex {
    Vec2 position;
    // From (0, 0) at the sprite's lower left to (1, 1). Only a sprite drawn with data-repeat goes on beyond that.
    Vec2 uv;
    // Multiplied by the colour of whatever shows the mesh.
    Color color;
};

// Triangles in a node's own space. Clearing keeps the memory, so a mesh may be rebuilt on every frame.
struct Mesh {
    void Clear();
    // Gives the new vertex's index.
    int AddVertex(Vec2 position, Vec2 uv = {}, Color color = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Color color = {});
    // A straight band, with u across it and v along it.
    void AddLine(Vec2 from, Vec2 to, float width, Color color = {});

    std::vector<Vertex> vertices;
    // Three indexes each.
    std::vector<int> triangles;
};
