#pragma once

#include "engine/ui/Image.h"

// An image that leans: its top edge lies SkewX pixels to the right of its bottom edge.
class SkewedImage : public Image {
public:
    void Bind(Binder& bind) override;

    float SkewX() const { return skewX; }
    void SetSkewX(float value);

protected:
    void BuildMesh(Mesh& mesh) const override;

private:
    float skewX = 0;
};
