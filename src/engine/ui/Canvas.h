#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"

// The root of a piece of UI. It draws the graphics of its subtree in the order of the tree.
//
// A Screen canvas lies over every camera, the greater `order` in front. It sizes and places its node so that world
// positions below it are screen positions. A World canvas stands on the map and is sorted like a sprite; at scale 0.01
// its pixels are those of the sprites. A canvas inside another is only a part of that one.
class Canvas : public Renderer {
public:
    NAMED_MEMBER_ENUM(Mode, Screen, World);

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;
    bool DrawsSubtree() const override { return true; }
    bool IsOverlay() const override { return mode == Mode::Screen; }

    // Between the screen and the world space of this canvas's nodes.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    // The outermost canvas around a node; nothing when there is none.
    static Ref<Canvas> Of(const Node& node);
    // The outermost active canvases, from back to front.
    static std::vector<Ref<Canvas>> Active();

    static void DrawSubtree(Painter& painter, const Node& root);

protected:
    void OnCreate() override;
    void OnEnabled() override;

private:
    void FitScreen();

    Mode mode = Mode::Screen;
};

// Fades its node's subtree as one, and can let touches through it.
class CanvasGroup : public Component {
public:
    void Bind(Binder& bind) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::ClampUnit(value); }

    bool blocksTouches = true;

private:
    float alpha = 1;
};

// Its node's descendants are neither seen nor touched outside its rectangle.
class RectMask : public Component {};
