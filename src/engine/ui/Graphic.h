#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tinted.h"
#include "engine/scene/Component.h"

class Painter;

// Something that a canvas draws in its node's rectangle: by itself, a plain quad.
class Graphic : public Component, public Tinted {
public:
    void Bind(Binder& bind) override;

    // Asked for each touch inside the rectangle of a touch target; false lets the touch through.
    virtual bool CatchesTouch(Vec2 /*screenPoint*/) const { return true; }

    // The size that layouts give it.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    // `opacity` is that of the groups around it.
    virtual void Draw(Painter& painter, float opacity);

    // Whether touches stop at it.
    bool touchTarget = false;
    MaterialSettings materialSettings;
    // The shadow's offset; none when zero.
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.5f};

protected:
    // Fills an empty mesh, when it is next drawn after its rectangle changed or SetMeshDirty was called. The graphic's
    // colour is applied later: leave the vertices white.
    virtual void BuildMesh(Mesh& mesh) const;
    // Plain colour when it is none.
    virtual Sprite MeshTexture() const { return {}; }
    void SetMeshDirty() { isMeshDirty = true; }

private:
    Mesh builtMesh;
    Rect builtRect;
    bool isMeshDirty = true;
};
