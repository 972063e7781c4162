#pragma once

// The scenes in which makers try the rules of paths, bounds, projectiles and collisions.

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/battle/BattleTypes.h"

#include <array>

class MeshRenderer;

// A point of the world that the maker drags about.
class TestMarker : public Component, public DragListener {
    void OnDrag(const PointerEvent& event) override;
};

// Builds the islands of a map string, all open to walkers.
class TestIslands : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;

    std::string res;
    int width = 1;
    int height = 1;
};

// Flies an object through a loop at each control point.
class TestBezier : public Component {
public:
    void Bind(Binder& bind) override;

    // A clockwise circle, right of and below the point, that starts at its top.
    static std::vector<Vec2> GetPaths(Vec2 point, float radius);
    // The quadratic curve at 0, a third and two thirds of its way.
    static std::array<Vec2, 3> CreatTwoBezierCurve(Vec2 start, Vec2 end, Vec2 middle);
    static void UpdateEulerAngles(Node& object, float degrees) { object.SetLocalRotation(degrees); }

private:
    void OnStart() override;
    void Update() override;
    std::vector<Vec2> CalcControlPoints() const;

    Ref<Node> move;
    Ref<Node> p0, p1, p2, p3;
    std::vector<Vec2> controlPoints;
    // Where the flyer was in the last frame.
    Vec2 targetPos;
    float moveDir = 1;
};

// Shows where a step from one marker to the other is stopped by the shore.
class TestBound : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<Node> startTf, endTf, clipedTF;
};

// Draws the way that a unit would walk between two markers.
class TestPath : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void Update() override;

    Ref<Node> startTf, endTf;
    Ref<MeshRenderer> Line;
    Vec2 lastStartPos{1, 1};
    Vec2 lastEndPos{1, 1};
};

// Fires a unit's projectile at a marker, to find the offset from which it should start.
class TestBulletPos : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void Update() override;
    void OnAttackAnimationFinish();
    void OnClickAttack() {}

    Ref<Node> tranRoot, tranAttackTarget;
    int id = 1001;
    Vec2 bulletOffsetPos;
    UnitPtr unit;
};

// Logs whether a press lies inside its node's turned rectangle, whose size is the node's scale.
class TestCollision : public Component {
    void Update() override;
};
