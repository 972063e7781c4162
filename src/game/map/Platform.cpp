#include "game/map/Platform.h"

#include "engine/scene/Binder.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/rules/Tools.h"

#include <algorithm>

REGISTER_COMPONENT(Platform);

void Platform::Bind(Binder& bind)
{
    BIND_REQUIRED(doors);
}

void Platform::Init(int inRow, int inCol, int stage)
{
    row = inRow;
    col = inCol;
    stageId = stage;
    node->SetLocalPosition({7.8f * static_cast<float>(col), -5.83f * static_cast<float>(row)});
    for (const Ref<Door>& door : doors)
        door->Init(0, this);
}

Dir Platform::GetPlatformDir(Ref<Platform> other) const
{
    if (row == other->row)
        return col < other->col ? Dir::Right : Dir::Left;
    return row < other->row ? Dir::Down : Dir::Up;
}

Ref<Door> Platform::GetNearestDoor(Vec2 point) const
{
    return std::ranges::min(doors, {}, [point](const Ref<Door>& door) { return Distance(door->Position(), point); });
}

UnitPtr Platform::AddBattleUnit(int id)
{
    UnitPtr unit = BattleUnit::Create(id, IsPlayer());
    unit->SetPosition(GetPatrolPos(unit));
    AddBattleUnit(unit, {});
    return unit;
}

UnitPtr Platform::AddBuildingUnit(int id, int slot)
{
    UnitPtr unit = AddBattleUnit(id);
    unit->SetPosition(Tools::GetPlatformPositionByIndex(*this, slot));
    return unit;
}

void Platform::AddBattleUnit(const UnitPtr& unit, Action onArrival)
{
    unit->SetOwnerPlatform(this);
    battleUnits.push_back(unit);
    onArrival();
}

UnitList Platform::RemoveAllBattleUnits(bool isDestroy)
{
    for (const UnitPtr& unit : battleUnits) {
        unit->SetOwnerPlatform(nullptr);
        if (isDestroy)
            unit->Remove();
    }
    return std::exchange(battleUnits, {});
}

Vec2 Platform::GetPatrolPos(const UnitPtr& /*unit*/)
{
    return node->Position() + Random::InsideUnitCircle() * 1.5f;
}
