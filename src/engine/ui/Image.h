#pragma once

#include "engine/ui/Graphic.h"

// A sprite in the UI, stretched over its node's rectangle, and nine-sliced when the sprite has a border. Without a
// sprite it is a plain quad. A node that was given no size takes the sprite's when it is created.
class Image : public Graphic {
public:
    // The side from which the filled part grows; a radial fill sweeps from that side round the centre.
    NAMED_MEMBER_ENUM(Fill, None, Horizontal, Vertical, Radial);
    // The default origins are the left, the bottom and, for a radial fill, the top.
    NAMED_MEMBER_ENUM(Origin, Default, Left, Right, Bottom, Top);

    void Bind(Binder& bind) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    // Gives the node the sprite's own size; nothing without a sprite.
    void SetNativeSize();

    void SetFillClockwise(bool value);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    float PreferredWidth() const override { return sprite.Size().x; }
    float PreferredHeight() const override { return sprite.Size().y; }

protected:
    void OnCreate() override;
    void BuildMesh(Mesh& mesh) const override;
    Sprite MeshTexture() const override { return sprite; }

private:
    Rect ShownRect() const;
    void AddShape(Mesh& mesh, const Rect& rect) const;
    void AddBar(Mesh& mesh, const Rect& rect) const;
    void AddPie(Mesh& mesh, const Rect& rect) const;

    Sprite sprite;
    bool tiled = false;
    bool keepAspect = false;
    // Draws a sliced sprite's border, or a tiled one's tiles, larger or smaller.
    float borderScale = 1;
    Fill fill = Fill::None;
    Origin fillOrigin = Origin::Default;
    bool fillClockwise = true;
    float fillAmount = 1;
};
