/*
 * Draws a curved ribbon by sampling a throw from the node's origin to a given point and laying a
 * strip of quads along the samples. UpdatePosition rebuilds the whole mesh on each call, going
 * through GetRadianPos and then CreateMesh, so nothing of the former curve is kept.
 */
#include "game/castle/Arrow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(castle::ArrowMesh);
REGISTER_COMPONENT(castle::Arrow);

namespace castle {

void Arrow::Bind(Binder& bind)
{
    BIND_REQUIRED(spriteRenderer, arrowMesh);
}

void ArrowMesh::Bind(Binder& bind)
{
    BIND_REQUIRED(meshRenderer);
    BIND_FIELDS(G, _FixedTime, _Speed, _ArrowWidth);
}

void ArrowMesh::OnStart()
{
    meshRenderer->SetSortingLayer("controlArrow");
}

void ArrowMesh::UpdatePosition(Vec2 end)
{
    CreateMesh(GetRadianPos({}, end));
}

std::vector<Vec2> ArrowMesh::GetRadianPos(Vec2 start, Vec2 end) const
{
    std::vector<Vec2> samples;
    if (const float seconds = Distance(start, end) / _Speed; seconds > 0) {
        // Solved so that the curve below lands on the end at t = seconds: the added G * seconds /
        // 2 cancels the drop. A distance of 5 at speed 10 takes 0.5 seconds.
        const Vec2 velocity = (end - start) / seconds + G * seconds / 2;
        for (int step = 0; static_cast<float>(step) * _FixedTime <= seconds; ++step) {
            const float t = static_cast<float>(step) * _FixedTime;
            samples.push_back(start + velocity * t - G * (t * t) / 2);
        }
    }
    // Closes the gap left when the flight is no whole number of steps. With no distance it is the
    // only sample, and CreateMesh then leaves the mesh empty.
    samples.push_back(end);
    return samples;
}

void ArrowMesh::CreateMesh(const std::vector<Vec2>& samples)
{
    Mesh& mesh = meshRenderer->mesh;
    mesh.Clear();
    if (samples.size() < 2)
        return;

    const Vec2 way = (samples.back() - samples.front()).Normalized();
    const Vec2 side = (way.y == 0 ? Vec2{0, -1} : Vec2{way.y, -way.x}) * (_ArrowWidth / 2);
    // The picture's shaft is stretched, so that its head stays short.
    const auto uAt = [&](std::size_t index) {
        // The cube puts the strip's middle, 0.5, at 0.125 of the picture.
        const float share = static_cast<float>(index) / static_cast<float>(samples.size() - 1);
        return share * share * share;
    };
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const int nearRight = mesh.AddVertex(samples[i] + side, {uAt(i), 0});
        const int farLeft = mesh.AddVertex(samples[i + 1] - side, {uAt(i + 1), 1});
        const int farRight = mesh.AddVertex(samples[i + 1] + side, {uAt(i + 1), 0});
        const int nearLeft = mesh.AddVertex(samples[i] - side, {uAt(i), 1});
        mesh.AddTriangle(nearRight, farLeft, farRight);
        mesh.AddTriangle(farLeft, nearRight, nearLeft);
    }
}

} // namespace castle
