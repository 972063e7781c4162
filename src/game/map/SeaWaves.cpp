/*
 * Slides a tiled picture sideways and wraps it after one tile, so that the pattern seems endless.
 */
#include "game/map/SeaWaves.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

#include <cmath>

REGISTER_COMPONENT(SeaWaves);

void SeaWaves::Bind(Binder& bind)
{
    BIND_REQUIRED(drift, bob, tile);
}

void SeaWaves::Update()
{
    // With drift 2 and tile 5, x is 4 after two seconds and 1 after three.
    node->SetAnchoredPosition({std::fmod(Time::SinceStart() * drift, tile), std::sin(Time::SinceStart()) * bob});
}
