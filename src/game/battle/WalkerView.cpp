/*
 * Dresses a pooled walker and moves it over the islands from waypoint to waypoint. StartMoveByPath
 * stores the route and its callbacks, and each call of Move then takes one Step and, on arrival,
 * either turns to the next waypoint or ends the walk. The current waypoint has already left
 * movePath, so an empty movePath means that the last leg is under way.
 */
#include "game/battle/WalkerView.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"

void WalkerView::Bind(Binder& bind)
{
    BIND_REQUIRED(showSp, shadowTf, animator);
}

Ref<Node> WalkerView::Root()
{
    return Game::islandMgr->tranSoldiersRoot;
}

void WalkerView::Init(const std::string& look, const RoleProp& anchors)
{
    PutOn(look, anchors);
    shadowTf->SetLocalPosition(roleProp.shadowPos);
    shadowTf->Get<SpriteRenderer>()->SetColor(Color::White());
    shadowTf->SetActive(true);

    showSp->SetColor(Color::White());
    showSp->node->SetLocalRotation(0);
    showSp->node->SetLocalPosition({});
    PlayIdel();
}

void WalkerView::ChangeLook(const std::string& look, const RoleProp& anchors)
{
    PutOn(look, anchors);
    // The new anchors may place the shadow elsewhere, so the unchanged facing is applied again to
    // move it.
    SetFlipx(Flipx());
}

void WalkerView::PutOn(const std::string& look, const RoleProp& anchors)
{
    res = look;
    roleProp = anchors;
    animator->SetClips(ResMgr::GetBattleUnitFrameClips(res));
    shadowTf->SetScale(roleProp.shadowScale);
}

void WalkerView::PlayIdel()
{
    animator->Play("idel");
}

void WalkerView::PlayMove()
{
    animator->Play("move");
}

bool WalkerView::Flipx() const
{
    return showSp->FlipX();
}

void WalkerView::SetFlipx(bool facesLeft)
{
    showSp->SetFlipX(facesLeft);
    // The stored offset is for facing left: an x of 0.1 becomes -0.1 when the walker faces right.
    shadowTf->SetLocalPosition({facesLeft ? roleProp.shadowPos.x : -roleProp.shadowPos.x, roleProp.shadowPos.y});
}

void WalkerView::StartMoveByPath(std::vector<Vec2> path, Action onFinished, Callback<Vec2> onPoint)
{
    // An empty path leaves the previous walk and its callbacks as they were, and onFinished is not
    // called.
    if (path.empty()) {
        Log::Error("BattleUnit StartMoveByPath===>" + node->Name());
        return;
    }
    movePath = std::move(path);
    onMoveFinished = std::move(onFinished);
    onPointArrivaled = std::move(onPoint);
    TakeNextWaypoint();
}

void WalkerView::TakeNextWaypoint()
{
    UpdateMoveDesPos(movePath.front());
    movePath.erase(movePath.begin());
}

void WalkerView::UpdateMoveDesPos(Vec2 point)
{
    desMovePos = point;
    moveDir = (point - node->Position()).Normalized();
    // A leg straight up or down has an x of 0 and so faces right.
    SetFlipx(moveDir.x < 0);
}

bool WalkerView::Step(float distance)
{
    const Vec2 from = node->Position();
    moveDir = (desMovePos - from).Normalized();
    const Vec2 to = from + moveDir * distance;
    node->SetPosition(to);
    // Squares are compared to spare a root. With a step of 0.5, a point 0.9 away leaves 0.4 and
    // counts as reached; so does one 0.2 away, overshot by 0.3.
    return (desMovePos - to).SqrLength() < distance * distance;
}

void WalkerView::Move(float distance)
{
    if (!Step(distance))
        return;

    if (movePath.empty()) {
        OnMovedToDes();
    } else {
        // The callback gets the waypoint itself, while the body may be up to a step off it; only
        // the last point is snapped to.
        onPointArrivaled(desMovePos);
        TakeNextWaypoint();
    }
}

void WalkerView::OnMovedToDes()
{
    node->SetPosition(desMovePos);
    onMoveFinished.CallOnce();
    onPointArrivaled.CallOnce(node->Position());
}

void WalkerView::SetPosition(Vec2 point)
{
    node->SetPosition(point);
    // Without this the next Step would head back towards the old waypoint.
    desMovePos = point;
}
