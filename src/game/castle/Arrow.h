#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;
class SpriteRenderer;

namespace castle {

class Castle;

// A ribbon from its node to a point, along the curve of something thrown there.
class ArrowMesh : public Component {
public:
    void Bind(Binder& bind) override;

    // In the node's own space. A ribbon of no length is not drawn.
    void UpdatePosition(Vec2 end);

private:
    void OnStart() override;
    std::vector<Vec2> GetRadianPos(Vec2 start, Vec2 end) const;
    void CreateMesh(const std::vector<Vec2>& samples);

    // Against gravity; without any, the ribbon is straight.
    Vec2 G;
    // The throw's seconds between samples, and its speed.
    float _FixedTime = 0.05f;
    float _Speed = 10;
    float _ArrowWidth = 2;
    Ref<MeshRenderer> meshRenderer;
};

// The order that the player is dragging out of one castle.
class Arrow : public Component {
public:
    void Bind(Binder& bind) override;
    void SetEndPoint(Vec2 worldPoint) { arrowMesh->UpdatePosition(node->WorldToLocal(worldPoint)); }

    Ref<Castle> startCastle;

private:
    // The knob at its tail.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ArrowMesh> arrowMesh;
};

} // namespace castle
