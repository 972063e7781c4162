/*
 * Moves particles in the node's own space and draws them as one mesh of quads. Update ages and
 * moves them, removes those whose lifetime is over and then has Emit add the new ones that the
 * rate has earned.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    BIND_FIELDS(sprite, burst, rate, lifetime, angle, speed, startSize, endScale, gravity);
}

void ParticleEmitter::OnDisabled()
{
    particles.clear();
    SetMeshDirty();
}

void ParticleEmitter::Emit(int count)
{
    const Rect area = node->LocalRect();
    const auto within = [this](Vec2 range) { return random.Between(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        const Vec2 position = area.min + area.size * Vec2{within({0, 1}), within({0, 1})};
        const Vec2 heading = Vec2::FromAngle(within(angle));
        particles.push_back({position, heading * within(speed), within(startSize)});
    }
    // Also needed for a count of 0: Update relies on it to have the moved particles rebuilt.
    SetMeshDirty();
}

void ParticleEmitter::Update()
{
    const float dt = Time::Delta();
    for (Particle& particle : particles) {
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });

    due += rate * dt;
    const int count = Math::ToInt(due);
    // Carries the remainder over: 30 a second at 60 frames a second earns 0.5 a frame, one
    // particle every second frame.
    due -= static_cast<float>(count);
    Emit(count);
}

void ParticleEmitter::BuildMesh(Mesh& mesh) const
{
    for (const Particle& particle : particles) {
        const float life = Math::Fraction(particle.age, lifetime);
        const Vec2 size = Vec2::All(particle.size * Math::LerpUnbounded(1.0f, endScale, life));
        // Fades slowly at first: the alpha is still 0.75 at half its life.
        mesh.AddQuad({particle.position - size / 2, size}, {{0, 0}, {1, 1}}, {1, 1, 1, 1 - life * life});
    }
}
