/*
 * Binds the click flag; WomenMsg's own Bind calls this first.
 */
#include "game/guide/StepCustom.h"

#include "engine/scene/Binder.h"

void StepCustom::Bind(Binder& bind)
{
    BIND_FIELDS(isClickButtonCanEnd);
}
