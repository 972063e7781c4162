#pragma once

#include "engine/scene/Component.h"
#include "game/city/BuildingType.h"

// Shows its node only once a building has reached a level.
class UnLockFunc : public Component {
public:
    NAMED_MEMBER_ENUM(UnLockType, None, Building, Other);

    void Bind(Binder& bind) override;
    void UpdateUnLockFunc();

private:
    int limitLelvel = 0;
    UnLockType unLockType = UnLockType::None;
    BuildingType buildingType = BuildingType::None;
};
