/*
 * One component scales its turn by the frame time and can be started and stopped; the other turns
 * a fixed step each frame.
 */
#include "game/ui/behaviours/BhvLoopRotation.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BhvLoopRotation);
REGISTER_COMPONENT(Rotate);

void BhvLoopRotation::Bind(Binder& bind)
{
    BIND_FIELDS(_isAutoRun, speed);
}

void BhvLoopRotation::Update()
{
    if (isRuning)
        node->Rotate(speed * Time::Delta());
}

void Rotate::Bind(Binder& bind)
{
    BIND_FIELDS(speed);
}
