/*
 * Sets a figure up from its unit's config row, and changes the body's animation when the state
 * changes.
 */
#include "game/city/Walker.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/config/Rows.h"
#include "game/frame/ResMgr.h"
#include "game/rules/GlobalArmy.h"

namespace {

// The row is kept as a reference, which cannot be null, so an unknown id throws before the walker
// exists.
const SoldiersCfg& RequireRow(int unitId)
{
    const SoldiersCfg* row = Global::GetSoldiersCfg(unitId);
    if (row == nullptr)
        throw Error("There is no unit " + ToText(unitId));
    return *row;
}

} // namespace

Walker::Walker(int unitId, Ref<WalkerView> view) : cfg(RequireRow(unitId)), body(view)
{
    view->Init(cfg.res, *ResMgr::GetRoleProp(cfg.res));
    view->node->SetScale(1);
}

void Walker::SwitchToState(BattleUnitState state)
{
    // Setting the same state again does not restart the animation. States other than the three
    // below are stored, but leave the animation as it is.
    if (std::exchange(unitState, state) == state)
        return;
    if (state == BattleUnitState::Idle)
        body->PlayIdel();
    else if (state == BattleUnitState::Move || state == BattleUnitState::Patrol)
        body->PlayMove();
}
