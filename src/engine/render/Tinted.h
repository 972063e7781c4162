#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"

// The colour and the material of something that is drawn, in the world or in the UI.
class Tinted {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Material GetMaterial() const { return material; }
    void SetMaterial(Material value) { material = value; }

protected:
    Color color;
    Material material = Material::Default;
};
