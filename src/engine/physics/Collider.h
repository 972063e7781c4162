#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

struct FieldText;

// A set of node layers, all of them unless said otherwise. Templates list them: meets="3 4".
struct LayerSet {
    std::uint32_t bits = ~0u;

    static constexpr LayerSet Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }
};
void ParseField(LayerSet& field, const FieldText& text);

// A collider's shape in the world: a convex polygon, or with one point a circle.
struct Outline {
    static constexpr int kMostPoints = 8;

    Vec2 points[kMostPoints];
    int count = 0;
    float radius = 0;

    Rect Bounds() const;
};

// A shape that casts, fingers and sensors can meet while it is active and enabled. It follows its node's placement.
class Collider : public Component {
public:
    void Bind(Binder& bind) override;

    virtual Outline WorldOutline() const = 0;
    bool Contains(Vec2 worldPoint) const;

    Vec2 offset;
    // Where several cover a point, the highest comes first.
    int priority = 0;
    // A sensor reports the colliders on the layers that it meets as they enter and leave it. See OverlapListener.
    bool isSensor = false;
    LayerSet meets;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class BoxCollider final : public Collider {
public:
    void Bind(Binder& bind) override;
    Outline WorldOutline() const override;

    Vec2 boxSize{1, 1};
};

// It stays round: its radius grows with the larger of the node's two scales.
class CircleCollider final : public Collider {
public:
    void Bind(Binder& bind) override;
    Outline WorldOutline() const override;

    float radius = 0.5f;
};

// Convex, of 3 to 8 corners: points="0 0; 2 0; 1 1". Other shapes are made of several.
class PolygonCollider final : public Collider {
public:
    void Bind(Binder& bind) override;
    Outline WorldOutline() const override;

    Outline points;
};
void ParseField(Outline& field, const FieldText& text);

// Mixed into a component on the node of either collider of a contact. Contacts are looked for at each fixed step; a
// collider that is disabled, deactivated or destroyed leaves at once.
class OverlapListener {
public:
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

protected:
    ~OverlapListener() = default;
};
