/*
 * Shears the mesh that Image builds, moving each vertex sideways in proportion to its height in
 * the rectangle.
 */
#include "engine/ui/SkewedImage.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SkewedImage);

void SkewedImage::Bind(Binder& bind)
{
    Image::Bind(bind);
    BIND_FIELDS(skewX);
}

void SkewedImage::SetSkewX(float value)
{
    skewX = value;
    SetMeshDirty();
}

void SkewedImage::BuildMesh(Mesh& mesh) const
{
    Image::BuildMesh(mesh);
    const Rect rect = node->LocalRect();
    // With a skewX of 20, a vertex halfway up moves by 10.
    for (Vertex& vertex : mesh.vertices)
        vertex.position.x += skewX * Math::Fraction(vertex.position.y - rect.min.y, rect.size.y);
}
