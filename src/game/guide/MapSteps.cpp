/*
 * Steers two steps that point at the map, one at an island and one at a building. Out of view, a
 * step sends the camera once, which OnStepWillStart allows anew; right before the show the camera
 * is sent again.
 */
#include "game/guide/MapSteps.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/city/BuildingInfo.h"
#include "game/frame/Game.h"
#include "game/guide/GuideTools.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/PlatformOption.h"
#include "game/map/SceneCameraController.h"

REGISTER_COMPONENT(ClickPlatform);
REGISTER_COMPONENT(ClickBuilding);

namespace {

Ref<Platform> IslandRightOfCamp()
{
    const Ref<Platform> camp = Game::islandMgr->playerPlatform;
    return camp ? Game::islandMgr->GetPlatformByDir(camp, Dir::Right) : nullptr;
}

} // namespace

void MapMarkerStep::Update()
{
    // Done anew in each update because the camera moves; without a point the marker stays where it
    // was.
    if (const std::optional<Vec2> point = MarkedPoint())
        node->SetPosition(Game::sceneCameraControl->MainCamera()->WorldToScreen(*point));
}

void ClickPlatform::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_FIELDS(flagOffset);
}

std::optional<Vec2> ClickPlatform::MarkedPoint() const
{
    const Ref<Platform> island = IslandRightOfCamp();
    return island ? std::optional(island->Position() + flagOffset) : std::nullopt;
}

bool ClickPlatform::IsStepCanEnd(const GuideStepData&)
{
    return Game::islandMgr->platformOption->IsLive();
}

void ClickPlatform::OnOutOfView(const GuideStepData&)
{
    // The hook can come frame after frame while the target is out of view; the flag keeps the
    // camera's move from being restarted.
    if (!std::exchange(isCameraSent, true))
        LookAtIsland();
}

void ClickPlatform::OnBeforeStepShow(const GuideStepData&)
{
    LookAtIsland();
}

void ClickPlatform::LookAtIsland() const
{
    constexpr float kPastTheBridge = 0.2f;
    // Aims a little inside the left edge, at height 0: with the edge at x = 5, the camera goes to
    // (5.2, 0).
    if (const Ref<Platform> island = IslandRightOfCamp())
        GuideTools::LookAt(Vec2{island->LeftBottom().x + kPastTheBridge, 0});
}

void ClickBuilding::Bind(Binder& bind)
{
    StepCustom::Bind(bind);
    BIND_REQUIRED(buildingInfo, buildingType);
    BIND_FIELDS(subId);
}

bool ClickBuilding::IsStepCanEnd(const GuideStepData&)
{
    return buildingInfo->GetBuildingType() == buildingType && buildingInfo->node->IsActiveItself();
}

void ClickBuilding::OnOutOfView(const GuideStepData&)
{
    if (!std::exchange(isCameraSent, true))
        GuideTools::LookAt(Vec2{});
}

void ClickBuilding::OnBeforeStepShow(const GuideStepData&)
{
    // Held until OnStepEnd, so that the player does not move the map under the mask.
    GuideTools::SetCameraLocked(true);
    GuideTools::LookAt(Vec2{});
}

void ClickBuilding::OnStepEnd(const GuideStepData&)
{
    GuideTools::SetCameraLocked(false);
}
