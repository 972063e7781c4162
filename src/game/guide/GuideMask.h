#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/guide/GuideStepData.h"

// Dims the screen around a hole, and decides which touches get through to the game.
class GuideMask : public Graphic {
public:
    bool CatchesTouch(Vec2 screenPoint) const override;

    // The hole that is seen and the one that lets touches through may differ in shape.
    void SetArean(const Rect& area, MaskType holeShape, MaskType touchShape);
    // Closes in on the circle while the dimming fades in.
    void SetCircle(Vec2 center, float newRadius);
    void SetRect(const Rect& area);
    void MoveHole(Vec2 offset);
    // Widens the hole and fades out.
    void ResetMask();
    void SetTouchBlockType(TouchBlockType type) { touchBlockType = type; }

private:
    void OnCreate() override;
    void BuildMesh(Mesh& mesh) const override;
    void Animate(float toRadius, float toAlpha, float seconds);
    static void BridgeEdge(Mesh& mesh, int holeFrom, int screenFrom, int screenTo, int holeTo);

    MaskType maskType = MaskType::Circle;
    MaskType touchMaskType = MaskType::Rect;
    TouchBlockType touchBlockType = TouchBlockType::OutMask;
    Rect areaRect;
    Vec2 centerPos;
    float radius = 0;
    Color initColor = Color::Black();
};
