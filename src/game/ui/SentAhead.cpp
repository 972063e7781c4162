/*
 * Binds the required lists of two components, sprite folders and page types.
 */
#include "game/ui/SentAhead.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ShowsAlso);
REGISTER_COMPONENT(Opens);

void ShowsAlso::Bind(Binder& bind)
{
    BIND_REQUIRED(folders);
}

void Opens::Bind(Binder& bind)
{
    BIND_REQUIRED(pages);
}
