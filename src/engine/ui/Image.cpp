/*
 * Builds the mesh of a sprite that may be tiled, sliced, kept in proportion or partly filled.
 * BuildMesh gets the rectangle from ShownRect and passes it to AddShape, or to AddBar or AddPie,
 * which shorten or cut what AddShape makes.
 */
#include "engine/ui/Image.h"

#include "engine/render/SpriteShapes.h"
#include "engine/scene/Binder.h"

#include <algorithm>

REGISTER_COMPONENT(Image);

void Image::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    BIND_FIELDS(sprite, tiled, keepAspect, borderScale, fill, fillOrigin, fillClockwise, fillAmount);
}

void Image::SetSprite(Sprite value)
{
    sprite = std::move(value);
    SetMeshDirty();
}

void Image::SetNativeSize()
{
    if (sprite)
        node->SetSize(sprite.Size());
}

void Image::SetFillClockwise(bool value)
{
    fillClockwise = value;
    SetMeshDirty();
}

void Image::SetFillAmount(float value)
{
    fillAmount = Math::ClampUnit(value);
    SetMeshDirty();
}

void Image::OnCreate()
{
    // With equal anchors the size delta is the size, so zero means none was given. With stretched
    // anchors zero is a real size, that of the anchored area.
    if (node->AnchorMin() == node->AnchorMax() && node->SizeDelta() == Vec2{})
        SetNativeSize();
}

void Image::BuildMesh(Mesh& mesh) const
{
    const Rect rect = ShownRect();
    if (rect.size.x <= 0 || rect.size.y <= 0)
        return;
    if (fill == Fill::None || fillAmount >= 1)
        AddShape(mesh, rect);
    else if (fillAmount > 0)
        fill == Fill::Radial ? AddPie(mesh, rect) : AddBar(mesh, rect);
}

Rect Image::ShownRect() const
{
    const Rect rect = node->LocalRect();
    if (!keepAspect || !sprite)
        return rect;
    const Vec2 native = sprite.Size();
    // The smaller ratio wins: a 100 by 50 sprite in 200 by 200 gets min(2, 4) = 2 and shows at 200
    // by 100. The pivot below stays where it was.
    const Vec2 size = native * std::min(Math::Fraction(rect.size.x, native.x), Math::Fraction(rect.size.y, native.y));
    return {-size * node->Pivot(), size};
}

void Image::AddShape(Mesh& mesh, const Rect& rect) const
{
    if (tiled)
        SpriteShapes::AddTiled(mesh, sprite, rect, borderScale);
    else
        SpriteShapes::AddSliced(mesh, sprite, rect, borderScale);
}

// A sliced bar gets shorter and keeps its rounded end; any other is cut off.
void Image::AddBar(Mesh& mesh, const Rect& rect) const
{
    const Vec2 axis = fill == Fill::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
    const bool isReversed = fillOrigin == Origin::Right || fillOrigin == Origin::Top;
    // At 200 wide and a fill of 0.25, 150 is empty: a bar from the left covers 0 to 50, one from
    // the right 150 to 200.
    const Vec2 empty = rect.size * axis * (1 - fillAmount);
    const Rect filled{isReversed ? rect.min + empty : rect.min, rect.size - empty};
    if (sprite.Border() != Insets{})
        return AddShape(mesh, filled);
    AddShape(mesh, rect);
    // The direction points from the cut into the part that stays.
    SpriteShapes::CutAlong(mesh, isReversed ? filled.min : filled.Max(), isReversed ? axis : -axis);
}

void Image::AddPie(Mesh& mesh, const Rect& rect) const
{
    // In the order of Origin.
    constexpr float kStartAngles[] = {90, 180, 0, 270, 90};
    const float start = kStartAngles[static_cast<int>(fillOrigin)];
    const float sweep = 360 * fillAmount;
    AddShape(mesh, rect);
    // A quarter from the top, clockwise, starts at 90 - 90 = 0 and sweeps 90 degrees.
    SpriteShapes::CutSlice(mesh, rect.Center(), fillClockwise ? start - sweep : start, sweep);
}
