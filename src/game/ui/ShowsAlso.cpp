/*
 * Registers a component that holds nothing but a required folder list.
 */
#include "game/ui/ShowsAlso.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ShowsAlso);

void ShowsAlso::Bind(Binder& bind)
{
    BIND_REQUIRED(folders);
}
