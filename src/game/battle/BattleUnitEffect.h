#pragma once

#include "engine/core/Enum.h"
#include "game/fx/Effect.h"

NAMED_ENUM(EffectPositonType, Foot, Head, Body);

// A mark or an aura that a unit carries, and where on the unit it sits.
class BattleUnitEffect : public Effect {
public:
    void Bind(Binder& bind) override;

    EffectPositonType positonType = EffectPositonType::Foot;
};
