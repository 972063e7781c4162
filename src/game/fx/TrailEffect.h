#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// Leaves fading ghosts of its node's first child behind: one each frame, from `interval` seconds on.
class TrailEffect : public Component {
public:
    void Bind(Binder& bind) override;

    void SpawnTrail();
    Ref<SpriteRenderer> GetTrail();

private:
    void Update() override;

    Sprite sprite;
    int order = 0;
    float interval = 0.2f;
    float totalTime = 0;
    std::vector<Ref<SpriteRenderer>> poolStack;
};
