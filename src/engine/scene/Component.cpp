/*
 * Moves a component between created, enabled and disabled to follow its node and its own switch,
 * running the hooks through Guarded.
 */
#include "engine/scene/Component.h"

#include "engine/core/Error.h"
#include "engine/scene/World.h"

#include <utility>

void Component::SetEnabled(bool isEnabled)
{
    enabled = isEnabled;
    RefreshState();
}

void Component::DestroyComponent()
{
    World::Doom(this);
}

void Component::Create()
{
    if (node->IsActiveInTree() && !std::exchange(isCreated, true))
        Guarded([this] { OnCreate(); });
}

void Component::RefreshState()
{
    Create();

    const bool shouldLive = enabled && node->IsActiveInTree();
    // Stored before the hook runs, so a nested refresh does not repeat the hook.
    if (shouldLive == std::exchange(isLive, shouldLive))
        return;
    if (shouldLive)
        World::Enlist(*this);
    Guarded([&] { shouldLive ? OnEnabled() : OnDisabled(); });
}
