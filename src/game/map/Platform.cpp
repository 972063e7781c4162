/*
 * Runs one island of the map: its place in the grid, its gates, bridges and click zones, and the
 * showing of its units. Init takes a PlatformData record and lays out the view and the gates from
 * it, so it has to come before the other calls. The record decides where a bridge belongs, the
 * view draws it, and the gate on that side is told. Locked hides the units and switches the flag
 * off; Unlock starts the reveal and, when that ends, settles the bridges to the neighbours, which
 * come from Game::islandMgr.
 */
#include "game/map/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Door.h"
#include "game/city/Farm.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/PlatformRaycast.h"
#include "game/map/PlatformView.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/behaviours/BhvTweenValidClickZone.h"

REGISTER_COMPONENT(Platform);

namespace {

constexpr Vec2 kCellCenter{0.01f, 0.1f};
constexpr Vec2 kGroundCenter{-0.02f, -0.06f};
constexpr Vec2 kGroundSize{5.94f, 4.61f};
constexpr float kBridgeSlideSeconds = 0.4f;
constexpr float kSharkShareOfArmyCost = 0.2f;

} // namespace

void Platform::Bind(Binder& bind)
{
    BIND_REQUIRED(view, doors, tranClickFlagCheck, tranClickCenterCheck, tranClickUpCheck, tranClickBottomCheck,
                  tranClickLeftCheck, tranClickRightCheck, tranClickShayu);
}

std::string Platform::KeyOf(int row, int col)
{
    return Format("{0}_{1}", row, col);
}

void Platform::Init(const PlatformData& record)
{
    data = record;
    key = KeyOf(Row(), Col());
    node->SetName(key);
    // Rows grow downwards: row 1, column 2 stands at (2 * width, -height).
    node->SetLocalPosition({width * static_cast<float>(Col()), -height * static_cast<float>(Row())});

    view->SetNormalState();
    view->SetBossState(Type() == StageType::PassStageGroup);
    locked = false;
    SetSkinId(data.skinId);
    SetTopWallId(data.topWallId);
    SetBottomWallId(data.bottomWallId);
    SetLeftWallId(data.leftWallId);
    SetRightWallId(data.rightWallId);

    const std::array gateHps{data.upDoorHp, data.downDoorHp, data.leftDoorHp, data.rightDoorHp};
    // Each gate is set up before ShowBrigge, which may report a bridge to it.
    for (const Dir side : kSides) {
        view->SetHasBridge(side, BridgeAt(side) == PlatformData::kBridge);
        GetDoor(side)->Init(gateHps.at(static_cast<std::size_t>(side)), this);
        ShowBrigge(side, false);
        SetBridgeColliderState(side, false);
    }
    SetIsCanClickSummonSoldiers(false);
    SetIsCanClickFlag(true);
    InitPlatformClickEvent();
}

void Platform::Clear()
{
    RemoveAllBattleUnits(true);
    posIndexesFlag.clear();
    if (const Ref<Farm> farm = view->GetFarm())
        farm->Clear();
}

void Platform::OnEnabled()
{
    // A locked island keeps its units hidden when the map is shown again.
    if (!locked)
        SetUnitsShown(true);
}

void Platform::SetUnitsShown(bool isShown)
{
    for (const UnitPtr& unit : battleUnits) {
        // Removed units can still be in the list and must not be shown again.
        if (!unit->IsRemoved())
            unit->SetIsShow(isShown);
    }
}

void Platform::SetSkinId(int id)
{
    // The id is stored and passed on in one step, as in the wall setters below, so the record
    // stays in step with the view.
    view->SetSkinId(data.skinId = id);
}

void Platform::SetWallId(int id)
{
    view->SetWallId(data.wallId = id);
}

void Platform::SetTopWallId(int id)
{
    view->SetTopWallId(data.topWallId = id);
}

void Platform::SetBottomWallId(int id)
{
    view->SetBottomWallId(data.bottomWallId = id);
}

void Platform::SetLeftWallId(int id)
{
    view->SetLeftWallId(data.leftWallId = id);
}

void Platform::SetRightWallId(int id)
{
    view->SetRightWallId(data.rightWallId = id);
}

bool Platform::CheckPositionOnPlatform(Vec2 point, bool isLarge) const
{
    // The large size is the whole grid cell, the small one just the ground. Both are centred a
    // little off the island's position: the ground spans x from -2.99 to 2.95 and y from -2.365 to
    // 2.245 around it.
    const Vec2 size = isLarge ? Vec2{width, height} : kGroundSize;
    return Rect{Position() + (isLarge ? kCellCenter : kGroundCenter) - size / 2, size}.Contains(point);
}

Dir Platform::GetPlatformDir(Ref<Platform> other) const
{
    // Islands on one row or column need not be neighbours to get a direction. A diagonal gives
    // None, and the island itself gives Left.
    if (Row() == other->Row())
        return Col() < other->Col() ? Dir::Right : Dir::Left;
    if (Col() == other->Col())
        return Row() < other->Row() ? Dir::Down : Dir::Up;
    return Dir::None;
}

bool Platform::IsConnected(Ref<Platform> other) const
{
    // Counts steps along rows and columns: (1, 1) and (1, 2) are one apart and connected, while
    // (1, 1) and (2, 2) are two apart and not.
    return std::abs(Row() - other->Row()) + std::abs(Col() - other->Col()) == 1;
}

Ref<Door> Platform::GetDoor(Dir side) const
{
    // Null for a value that indexes no door. GetDoorPosition, IsDoorOpen, OpenDoor and CloseDoor
    // use the result unchecked, so they need a real side.
    return static_cast<std::size_t>(side) < doors.size() ? doors[static_cast<std::size_t>(side)] : nullptr;
}

Vec2 Platform::GetDoorPosition(Dir side) const
{
    return GetDoor(side)->Position();
}

Ref<Door> Platform::GetNearestDoor(Vec2 point) const
{
    // Squared lengths order the doors just as distances would, and a tie goes to the earlier door.
    // The list must not be empty.
    return std::ranges::min(doors, {},
                            [point](const Ref<Door>& door) { return (door->Position() - point).SqrLength(); });
}

Vec2 Platform::GetNearDoorByPosition(Vec2 point, Dir& side) const
{
    const Ref<Door> door = GetNearestDoor(point);
    side = door->GetDir();
    return door->Position();
}

bool Platform::IsDoorOpen(Dir side) const
{
    return GetDoor(side)->IsOpen();
}

void Platform::OpenDoor(Dir side)
{
    GetDoor(side)->Open();
}

void Platform::CloseDoor(Dir side)
{
    GetDoor(side)->Close();
}

void Platform::CloseDoorAndShowWall()
{
    for (const Dir side : {Dir::Left, Dir::Right, Dir::Up, Dir::Down}) {
        if (!GetDoor(side)->IsShow()) {
            GetDoor(side)->ShowWall();
            CloseDoor(side);
        }
    }
}

bool Platform::IsBridgeShow(Dir side) const
{
    return view->IsBridgeShow(side);
}

void Platform::ShowBrigge(Dir side, bool force)
{
    // With force, a bridge is drawn even where the record has none. The gate is then told by what
    // the view shows, not by the record.
    if (BridgeAt(side) == PlatformData::kBridge || force)
        view->ShowBridge(side, 0, force);
    TellGateOfBridge(side);
}

void Platform::ShowBriggeWithAnim(Dir side)
{
    if (BridgeAt(side) != PlatformData::kBridge)
        return;
    view->ShowBridge(side, kBridgeSlideSeconds, false);
    TellGateOfBridge(side);
}

void Platform::TellGateOfBridge(Dir side)
{
    if (IsBridgeShow(side))
        GetDoor(side)->OnBridegeShow();
}

void Platform::HideBridge(Dir side)
{
    // The record is untouched, so ShowBrigge can bring the bridge back; RemoveBridge is what
    // rewrites it.
    view->HideBridge(side);
    GetDoor(side)->OnBridegeHide();
}

void Platform::RemoveBridge(Dir side)
{
    if (!HasBrigge(side))
        return;
    // The mark keeps later ShowBrigge calls without force from drawing the bridge, and saving it
    // lets Tools::ParsePlatform pick it up again. The view is not changed here.
    data.bridges.at(static_cast<std::size_t>(side)) = PlatformData::kRemovedBridge;
    Game::user->AddStageBridgeInfo(StageId(), data.bridges);
}

// The ground, then the bridge ends by Dir.
std::array<Ref<PlatformClick>, 5> Platform::GroundZones() const
{
    return {tranClickCenterCheck, tranClickUpCheck, tranClickBottomCheck, tranClickLeftCheck, tranClickRightCheck};
}

void Platform::SetBridgeColliderState(Dir side, bool isEnabled)
{
    // Zone 0 is the ground, so the side's value is shifted by one. The test for a gate keeps a
    // side out of range from reaching at(), which would throw.
    if (GetDoor(side))
        GroundZones().at(1 + static_cast<std::size_t>(side))->node->SetActive(isEnabled);
}

bool Platform::CanUnlock()
{
    // The neighbour is asked about its own side, because the bridge that counts is the one leading
    // from the player's island to this one.
    return std::ranges::any_of(Game::islandMgr->GetConnectedPlatforms(this), [this](const Ref<Platform>& neighbour) {
        return neighbour->IsPlayer() && neighbour->IsBridgeShow(neighbour->GetPlatformDir(this));
    });
}

void Platform::Locked()
{
    view->SetLockState();
    for (const Ref<Door>& door : doors)
        door->OnBridegeHide();
    locked = true;
    SetUnitsShown(false);
    SetIsCanClickFlag(false);
}

void Platform::Unlock(Action onFinish)
{
    view->PlayShowEffect([this, onFinish] {
        SetIsCanClickFlag(true);
        checkAndShowBridege();
        ReInitFarm();
        onFinish();
    });
    // Cleared without waiting for the reveal to end, so that OnEnabled shows the units if the map
    // is reopened meanwhile.
    locked = false;
    if (battleUnits.empty())
        AddBattleUnits();
    // The map may have been left for the city while the reveal was pending.
    SetUnitsShown(node->IsActiveInTree());
}

void Platform::checkAndShowBridege()
{
    for (const Ref<Platform>& neighbour : Game::islandMgr->GetConnectedPlatforms(this)) {
        const Dir side = GetPlatformDir(neighbour);
        // Both ends are marked, as each island keeps its own bridge text. This comes before the
        // showing, so that a bridge just removed does not slide out.
        if (neighbour->IsNeedRemveBridge()) {
            RemoveBridge(side);
            neighbour->RemoveBridge(neighbour->GetPlatformDir(this));
        }
        if (!IsBridgeShow(side))
            ShowBriggeWithAnim(side);
    }
}

bool Platform::IsNeedRemveBridge()
{
    const auto isRisen = [](const Ref<Platform>& neighbour) { return !neighbour->IsLocked(); };
    // With two risen neighbours needed and one risen, 1 < 2 and the bridge has to go.
    return std::ranges::count_if(Game::islandMgr->GetConnectedPlatforms(this), isRisen) <
           RisenNeighboursNeeded(GetUnlockType());
}

void Platform::InitPlatformClickEvent()
{
    for (const Ref<PlatformClick>& zone : GroundZones())
        zone->OnClicked = [this](Vec2 point) { OnClickPlatform(point); };
    tranClickShayu->OnClicked = [this](Vec2 point) { OnClickShayu(point); };
}

void Platform::SetClickedCallBack(Callback<Ref<Platform>> callback)
{
    tranClickFlagCheck->OnClicked = [this, callback](Vec2) {
        callback(this);
        view->OnClicked();
    };
    tranClickFlagCheck->OnClickDown = [this](Vec2) { view->OnTouchDown(); };
    tranClickFlagCheck->OnClickUp = [this](Vec2) { view->OnTouchUp(); };
}

void Platform::SetIsCanClickFlag(bool canClick)
{
    tranClickFlagCheck->node->SetActive(canClick);
}

bool Platform::IsCanClickSummonSoldiers() const
{
    return tranClickCenterCheck->Interactable;
}

void Platform::SetIsCanClickSummonSoldiers(bool canClick)
{
    // Interactable is switched rather than the node, so bridge ends that SetBridgeColliderState
    // turned off stay off.
    for (const Ref<PlatformClick>& zone : GroundZones())
        zone->Interactable = canClick;
}

void Platform::ShowValidClickZone()
{
    for (const Ref<PlatformClick>& zone : GroundZones())
        ShowValidClickZoneAction(zone);
}

void Platform::ShowValidClickZoneAction(Ref<PlatformClick> zone)
{
    // Bridge ends that are switched off are passed over. The zone's first child must carry the
    // tween.
    if (zone->node->IsActiveItself())
        zone->node->Child(0)->Get<BhvTweenValidClickZone>()->ShowAction();
}

void Platform::OnClickPlatform(Vec2 point)
{
    Log::Debug("OnClickPlatform " + key);
    Game::islandMgr->SetSummonFlagDefualtPos(point);
}

void Platform::OnClickShayu(Vec2 point)
{
    Log::Debug("OnClickShayu " + key);
    HideShayu();

    int gold = 0;
    int wood = 0;
    // Fills both sums by reference. Sums of 1000 gold and 500 wood make a drop of 200 and 100.
    Global::CalcArmyToMaxPowerRes(gold, wood);
    const RewardCfg reward{.gold = Math::ToInt(static_cast<float>(gold) * kSharkShareOfArmyCost),
                           .wood = Math::ToInt(static_cast<float>(wood) * kSharkShareOfArmyCost)};
    FlyEffectMgr::Instance()->DropPropByRewardCfg(&reward, point);
    Game::audioMgr->PlaySound(SoundDefine::soundClickShayu);
    AnalyticsMgr::LogEvent("shayu_click", "stageGroup", Game::user->StageGroup());
}

void Platform::ShowShayu(Action onFinish)
{
    view->ShowShayu(std::move(onFinish));
}

void Platform::HideShayu()
{
    view->HideShayu();
}

void Platform::SetShowColorShade(bool isShow)
{
    view->SetShowColorShade(isShow);
}

void Platform::SetFlagColor(bool isPlayer)
{
    isPlayer ? view->ShowPlayerFlag() : view->ShowOtherFlag();
}

void Platform::ChangeFlagToPlayer()
{
    view->ChangeFlagToPlayer();
}

void Platform::ReInitFarm()
{
    // The owner is read at this moment, so a later change of hands needs another call.
    view->ReInitFarm(IsPlayer());
}

void Platform::SetFighting(bool isFighting)
{
    // An adornment may have no farm, and then there is nothing to tell.
    if (const Ref<Farm> farm = view->GetFarm())
        farm->SetIsFighting(isFighting);
}
