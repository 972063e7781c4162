#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tinted.h"

struct Mesh;

// Shows a sprite in the world.
class SpriteRenderer : public Renderer, public Tinted {
public:
    // Simple puts the sprite's pivot on the node, at its native size. The others fill the node's rectangle.
    NAMED_MEMBER_ENUM(DrawMode, Simple, Sliced, Tiled);

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    // A masked sprite is seen only inside the active SpriteMasks.
    bool IsMasked() const { return masked; }
    void SetMasked(bool value) { masked = value; }

    // What it covers in its node's own space, before any flip.
    Rect LocalBounds() const;
    // What its picture covers in its node's own space, flips included: less than the bounds where the bake trimmed
    // empty margins.
    Rect DrawnBounds() const;

private:
    void AddShape(Mesh& mesh) const;

    Sprite sprite;
    DrawMode drawMode = DrawMode::Simple;
    bool flipX = false;
    bool flipY = false;
    bool masked = false;
};

// The shape of a sprite, itself unseen, inside which masked sprites show.
class SpriteMask : public Component {
public:
    void Bind(Binder& bind) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }

    static void DrawAll(Painter& painter);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Sprite sprite;
};
