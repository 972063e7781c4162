#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

class Node;
class Renderer;
class Sprite;
struct Mesh;

enum class Stencil { Ignore, Write, Inside };

struct Paint {
    Color color;
    Material material = Material::Default;
    MaterialSettings settings;
    Stencil stencil = Stencil::Ignore;
};

// What renderers and graphics draw with.
class Painter {
public:
    // TODO(#2): hand these to the batcher.
    void Draw(const Mesh&, const Sprite&, const Affine&, const Paint&) {}
    void DrawSorted(const Node&, const Renderer*) {}
};
