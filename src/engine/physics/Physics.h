#pragma once

#include "engine/physics/Collider.h"

#include <optional>

struct LineHit {
    Ref<Collider> collider;
    Vec2 point;
};

// Questions to the active colliders, sensors included, as they stand at this moment. Points are in the world.
class Physics {
public:
    // By priority, highest first; equal ones in the order in which they were enabled.
    static std::vector<Ref<Collider>> AllAt(Vec2 point, LayerSet layers = {});
    // The first of those, or nothing.
    static Ref<Collider> FirstAt(Vec2 point, LayerSet layers = {});
    // Where the line first meets a collider: at its start, if that lies in one.
    static std::optional<LineHit> FirstHitOnLine(Vec2 from, Vec2 to, LayerSet layers = {});

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
};
