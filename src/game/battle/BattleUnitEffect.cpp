/*
 * Registers the unit effect as a component and binds its placement as required.
 */
#include "game/battle/BattleUnitEffect.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(BattleUnitEffect);

void BattleUnitEffect::Bind(Binder& bind)
{
    Effect::Bind(bind);
    BIND_REQUIRED(positonType);
}
