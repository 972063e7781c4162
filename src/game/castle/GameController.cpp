/*
 * Turns a drag into orders. Arrows gather in arrowList, one for each source castle, and Tick
 * points them all at the hovered castle or the pointer. On release each source sends to the
 * hovered castle, and then the arrows and the hover are cleared, whether or not anything was sent.
 */
#include "game/castle/GameController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/castle/Arrow.h"
#include "game/castle/Castle.h"
#include "game/castle/Level.h"

#include <algorithm>

REGISTER_COMPONENT(castle::GameController);

namespace castle {
namespace {

// Leaves the arrow in the list; the callers take it out.
void Discard(const Arrow& arrow)
{
    arrow.startCastle->SetIsSelected(false);
    arrow.node->Destroy();
}

} // namespace

void GameController::Bind(Binder& bind)
{
    BIND_REQUIRED(arrowTemplate);
}

void GameController::TryAddArrowFrowCastle(Ref<Castle> source, bool isPassingOver)
{
    const auto startsThere = [&](const Ref<Arrow>& arrow) { return arrow->startCastle == source; };
    // A castle gets one arrow at most, and passing over it counts only once a press has begun the
    // drag.
    if (source->ownState != OwnState::Our || std::ranges::any_of(arrowList, startsThere) ||
        (isPassingOver && arrowList.empty()))
        return;
    const Ref<Arrow> arrow = arrowTemplate.Make<Arrow>(node);
    arrow->node->SetPosition(source->node->Position());
    arrow->startCastle = source;
    arrowList.push_back(arrow);
}

void GameController::SetCurOverCastle(Ref<Castle> hovered)
{
    if (curOverCastle)
        curOverCastle->SetIsSelected(false);
    curOverCastle = hovered;
    if (curOverCastle && !arrowList.empty())
        curOverCastle->SetIsSelected(true);
}

void GameController::Tick(float)
{
    DropArrowsOfLostCastles();
    // Over a castle the arrows snap to its position instead of following the pointer.
    const Vec2 aim =
        curOverCastle ? curOverCastle->node->Position() : Camera::Main()->ScreenToWorld(Input::PointerPosition());
    for (const Ref<Arrow>& arrow : arrowList) {
        // Set again in each tick, since SetCurOverCastle clears the mark of a castle that the
        // finger leaves, even when it is a source.
        arrow->startCastle->SetIsSelected(true);
        arrow->SetEndPoint(aim);
    }
}

void GameController::DropArrowsOfLostCastles()
{
    std::erase_if(arrowList, [](const Ref<Arrow>& arrow) {
        const bool isLost = arrow->startCastle->ownState != OwnState::Our;
        if (isLost)
            Discard(*arrow);
        return isLost;
    });
}

void GameController::CheckAndDealOperationAction()
{
    // A source may have changed hands since the last tick, and must not send the new owner's
    // units.
    DropArrowsOfLostCastles();
    if (curOverCastle) {
        std::vector<Ref<Castle>> sources;
        bool hasSent = false;
        for (const Ref<Arrow>& arrow : arrowList) {
            // The call stands on the right of |=, so each castle sends even after an earlier one
            // has succeeded.
            hasSent |= arrow->startCastle->TrySendOutTank(curOverCastle, Castle::kHalf);
            sources.push_back(arrow->startCastle);
        }
        // A stray tap must not pass for the gesture that a lesson is waiting for.
        if (hasSent)
            curLevelInst->OnSendOutTanks(sources);
    }
    ClearAllArrow();
}

void GameController::ClearAllArrow()
{
    Log::Debug("ClearAllArrow=====");
    for (const Ref<Arrow>& arrow : arrowList)
        Discard(*arrow);
    arrowList.clear();
    SetCurOverCastle(nullptr);
}

} // namespace castle
