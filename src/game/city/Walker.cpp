#include "game/city/Walker.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/config/Rows.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"
#include "game/rules/Global.h"

namespace {

const SoldiersCfg& RequireRow(int unitId)
{
    const SoldiersCfg* row = Global::GetSoldiersCfg(unitId);
    if (row == nullptr)
        throw Error("There is no unit " + ToText(unitId));
    return *row;
}

} // namespace

void WalkerView::Bind(Binder& bind)
{
    BIND_REQUIRED(showSp, shadowTf, animator);
}

Ref<Node> WalkerView::Root()
{
    return Game::islandMgr->tranSoldiersRoot;
}

// Nothing tints, turns or lifts a walker, so only the clips and the shadow are left over from the last one.
void WalkerView::Init(const std::string& look, const RoleProp& anchors)
{
    res = look;
    roleProp = anchors;
    animator->SetClips(ResMgr::GetBattleUnitFrameClips(res));
    shadowTf->SetScale(roleProp.shadowScale);
    shadowTf->SetLocalPosition(roleProp.shadowPos);
    PlayIdel();
}

void WalkerView::PlayIdel()
{
    animator->Play("idel");
}

void WalkerView::PlayMove()
{
    animator->Play("move");
}

void WalkerView::SetFlipx(bool facesLeft)
{
    showSp->SetFlipX(facesLeft);
    shadowTf->SetLocalPosition(roleProp.shadowPos * Vec2{facesLeft ? 1.0f : -1.0f, 1});
}

void WalkerView::UpdateMoveDesPos(Vec2 point)
{
    desMovePos = point;
    moveDir = (point - node->Position()).Normalized();
    SetFlipx(moveDir.x < 0);
}

bool WalkerView::Step(float distance)
{
    moveDir = (desMovePos - node->Position()).Normalized();
    node->SetPosition(node->Position() + moveDir * distance);
    return (desMovePos - node->Position()).SqrLength() < distance * distance;
}

Walker::Walker(int unitId, Ref<WalkerView> view) : cfg(RequireRow(unitId)), body(view)
{
    view->Init(cfg.res, *ResMgr::GetRoleProp(cfg.res));
    view->node->SetScale(1);
}

void Walker::SwitchToState(BattleUnitState state)
{
    if (std::exchange(unitState, state) == state)
        return;
    if (state == BattleUnitState::Idle)
        body->PlayIdel();
    else if (state == BattleUnitState::Move || state == BattleUnitState::Patrol)
        body->PlayMove();
}
