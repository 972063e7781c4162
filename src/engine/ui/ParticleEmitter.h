#pragma once

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

// Dust and sparks in the UI: copies of one sprite that start in the node's rectangle, fly off, and fade. They have the
// graphic's colour. Play throws `burst` of them; `rate` more come each second while the emitter is active.
class ParticleEmitter : public Graphic {
public:
    void Bind(Binder& bind) override;

    void Play() { Emit(burst); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float age = 0;
    };

    void OnDisabled() override;
    void Update() override;
    void BuildMesh(Mesh& mesh) const override;
    Sprite MeshTexture() const override { return sprite; }
    void Emit(int count);

    Sprite sprite;
    int burst = 0;
    float rate = 0;
    float lifetime = 1;
    // Each is a range, from x to y. Angles are degrees, counter-clockwise from the right.
    Vec2 angle{0, 360};
    Vec2 speed{50, 100};
    Vec2 startSize{16, 32};
    // Times its first size, at the end of its life.
    float endScale = 1;
    Vec2 gravity;

    std::vector<Particle> particles;
    // The part of a particle that the rate has earned so far.
    float due = 0;
    // Its own, so that decoration leaves the game's rolls as they are; each emitter's differs, and so does each
    // launch's.
    RandomSource random{Random::LooksSeed()};
};
