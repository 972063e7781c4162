#pragma once

#include "engine/ui/Graphic.h"

// A band in the UI that follows a curve, with its sprite repeating along it.
class UIDrawLine : public Graphic {
public:
    void Bind(Binder& bind) override;

    void BuildMesh(Mesh& mesh) const override;
    Sprite MeshTexture() const override { return lineSprite; }

private:
    float Evaluate(float time) const;

    // Drawn with data-repeat.
    Sprite lineSprite;
    float lineWidth = 10;
    // The length of one repeat.
    float perSegDist = 30;
    int segments = 20;
    // Keys of time and value, which are x and y, in rising time. The curve is level at each key.
    std::vector<Vec2> curve{{0, 0}, {200, 200}};
};
