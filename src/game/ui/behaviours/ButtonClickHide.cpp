/*
 * Switches all the listed nodes on or off together, passing over references that hold no node.
 */
#include "game/ui/behaviours/ButtonClickHide.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ButtonClickHide);

void ButtonClickHide::Bind(Binder& bind)
{
    BIND_FIELDS(goList);
}

void ButtonClickHide::SetShown(bool isShown)
{
    for (const Ref<Node>& listed : goList) {
        if (listed)
            listed->SetActive(isShown);
    }
}
