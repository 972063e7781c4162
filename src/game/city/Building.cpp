/*
 * The buildings of the main city, each with a level, a skin, signs and an upgrade clock. Init and
 * UpgradeFinished set the level, after which ShowLevel looks up the config row, draws the skin and
 * places the signs, in that order, since the later steps build on the earlier ones.
 * BuildingUpgrading counts an upgrade down and reports its end to the main city. ShowInfo and
 * HideInfo swap the progress bar for the building's label and back, and the bank and the storages
 * extend them to fade their own badges the opposite way.
 */
#include "game/city/Building.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/MainCityMgr.h"
#include "game/config/Rows.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/fx/EffectManager.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/Global.h"
#include "game/ui/behaviours/BhvCountDown.h"

#include <algorithm>

REGISTER_COMPONENT(BuildingUpgrading);
REGISTER_COMPONENT(Building);
REGISTER_COMPONENT(BuildingBank);
REGISTER_COMPONENT(BuildingGoldStorage);
REGISTER_COMPONENT(BuildingWoodStorage);
REGISTER_COMPONENT(WallBuilding);
REGISTER_COMPONENT(DefenceTowerBuilding);
REGISTER_COMPONENT(BuildingClick);

namespace {

constexpr float kHalfBlinkSeconds = 0.3f;
constexpr Color kBlinkTint{0.6f, 0.6f, 0.6f, 1};
constexpr float kBankCheckSeconds = 5;
constexpr float kPressSeconds = 0.05f;

void FadeTo(Ref<CanvasGroup> group, float alpha)
{
    constexpr float kSeconds = 0.2f;
    // A fade still under way is dropped, so that after a quick show and hide the last alpha asked
    // for wins.
    Tweens::KillAll(group);
    Tweens::ToAlpha(group, alpha, kSeconds).SetClock(TweenClock::Frame);
}

} // namespace

void UpgradeClock::Set(const BuildingCfg& cfg, std::int64_t secondsLeft)
{
    // The config counts in minutes and the clock in seconds: an upgradeTime of 5 becomes 300.
    upgradeTime = static_cast<float>(cfg.upgradeTime) * 60;
    timeLeft = static_cast<float>(secondsLeft);
}

void BuildingUpgrading::Bind(Binder& bind)
{
    BIND_REQUIRED(canvasGroup, bhvCountDown);
    BIND_FIELDS(imgProgress);
}

void BuildingUpgrading::OnCreate()
{
    bhvCountDown->SetCountDownFinish([this] { UpgradeBuildingDone(); });
}

void BuildingUpgrading::SetBuidlding(Ref<Building> owner)
{
    // Show passes over a node that is still active, so the old showing is ended before the clock
    // is set for the new owner.
    Hide();
    building = owner;
    ResetTimeLeft();
    Show();
}

void BuildingUpgrading::ResetTimeLeft()
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    const BuildingType type = building->GetBuildingType();
    // The countdown lags behind the wall clock, and would never fire if it were set to zero in that gap.
    const int seconds = city.HasUnfinishedUpgrade(type) ? std::max(city.GetBuildingUpgradeCountDown(type), 1) : 0;
    // Without an unfinished upgrade both clocks get 0, and Show then leaves the bar hidden.
    clock.Set(building->GetBuildingIdCfg(), seconds);
    bhvCountDown->Init(seconds);
}

void BuildingUpgrading::Show()
{
    if (clock.timeLeft <= 0 || node->IsActiveItself())
        return;
    node->SetActive(true);
    FadeTo(canvasGroup, 1);
    UpdateProgress();
}

void BuildingUpgrading::HideAction()
{
    // Just fades the bar; the node is not switched off here.
    FadeTo(canvasGroup, 0);
}

void BuildingUpgrading::Tick(float dt)
{
    bhvCountDown->Tick(dt);
    clock.Tick(dt);
    UpdateProgress();
}

void BuildingUpgrading::UpdateProgress()
{
    // The picture is optional. A hidden bar is not drawn, though its clock runs on in Tick.
    if (node->IsActiveItself() && imgProgress)
        imgProgress->SetFillAmount(clock.Progress());
}

void BuildingUpgrading::UpgradeBuildingDone()
{
    HideAction();
    Game::mainCityMgr->FinishUpgrade(building->GetBuildingType(), false);
}

void Building::Bind(Binder& bind)
{
    BIND_REQUIRED(buildingType, textName, textLevel, infoCanvasGroup, buildingUpgrading, tranUpgradeTag);
    BIND_FIELDS(sprIcon, sprFence, tranSelectTag, tranSigns);
}

std::string Building::NameOfType(BuildingType type)
{
    return Localization::Get("BuildingName" + ToText(static_cast<int>(type)));
}

void Building::Init(int level)
{
    // A level of 0 or less switches the building off and leaves everything else about it as it
    // was.
    if (level <= 0) {
        node->SetActive(false);
        return;
    }
    // Comes first, because the upgrade clock and the skin both look up their config row by this
    // level.
    buildingLevel = level;
    buildingUpgrading->SetBuidlding(this);
    RefreshUpgradeTag();
    textName->SetText(NameOfType(buildingType));
    ShowLevel();
    node->SetActive(true);
    ResetShowFence();
    // A fade left running would go on changing the alpha after it is set to 0 here.
    Tweens::KillAll(infoCanvasGroup);
    infoCanvasGroup->SetAlpha(0);
}

void Building::ShowLevel()
{
    buildingCfg = &GetBuildingIdCfg();
    textLevel->SetText("Lv:" + ToText(buildingLevel));
    UpdateSkin();
    PlaceSigns();
}

// Right above the picture, so that a small building's label is not left in the air over what stands behind it. A
// picture that rises so far past the highest place that the label would lie mostly on its roofs and spires has the
// label at its foot instead, where it heads the panel that opens below the building; the bar stays up, and the upgrade
// mark climbs onto the building while the label would hide it.
void Building::PlaceSigns()
{
    constexpr float kGap = 4;
    constexpr float kAboveFoot = 8;
    // How far the mark bobs up and down.
    constexpr float kSwing = 8;
    if (!tranSigns)
        return;
    const Ref<Node> holder = tranSigns->Parent();
    const Ref<Node> label = infoCanvasGroup->node;
    // The places given in the scene are noted once, at the first call. This method moves the same
    // nodes, so reading them anew each time would measure from its own last result.
    highestSigns = highestSigns.value_or(tranSigns->LocalPosition().y);
    labelHome = labelHome.value_or(label->LocalPosition());
    markHome = markHome.value_or(tranUpgradeTag->LocalPosition());
    // The level text has just changed, so the label is laid out again before its size is read.
    Layout::Rebuild(*label);
    // The top of the drawn picture, brought into the holder's space, in which the signs are placed
    // too.
    const Vec2 top = holder->WorldToLocal(sprIcon->node->LocalToWorld({0, sprIcon->DrawnBounds().Max().y}));
    const Vec2 size = label->LocalRect().size;
    // With highestSigns at 100 and a label 40 high, a picture top of 110 gives 14, not above 20,
    // and the label stays up; a top of 120 gives 24 and sends it to the foot.
    const bool isTall = top.y + kGap - *highestSigns > size.y / 2;
    // With the same limit of 100, a picture top of 60 puts the signs at 64, and one of 120 leaves
    // them at 100.
    tranSigns->SetLocalPosition({tranSigns->LocalPosition().x, std::min(top.y + kGap, *highestSigns)});
    markLift = 0;
    if (!isTall) {
        label->SetLocalPosition(*labelHome);
        PlaceMark();
        return;
    }
    const float foot = holder->WorldToLocal(node->Position()).y;
    // The signs of a tall building stand exactly at highestSigns, so taking that off turns a
    // height in the holder into one measured from the signs. A foot at -50 and a limit of 100 give
    // -142.
    label->SetLocalPosition({labelHome->x, foot + kAboveFoot - *highestSigns});
    const float centre = tranSigns->LocalPosition().x + labelHome->x;
    // The label is reckoned as standing on its position, and as centred on it sideways.
    const float labelTop = foot + kAboveFoot + size.y;
    for (const Ref<Graphic>& arrow : tranUpgradeTag->GetAllInSubtree<Graphic>()) {
        const Rect rect = arrow->node->LocalRect();
        // A flipped or turned arrow can swap its corners, so the lower and the higher value are
        // picked out below.
        const Vec2 low = holder->WorldToLocal(arrow->node->LocalToWorld(rect.min));
        const Vec2 high = holder->WorldToLocal(arrow->node->LocalToWorld(rect.Max()));
        // An arrow that clears the label by the gap on either side is not hidden by it and asks
        // for no lift.
        const bool isBeside = centre + size.x / 2 <= std::min(low.x, high.x) - kGap ||
                              centre - size.x / 2 >= std::max(low.x, high.x) + kGap;
        // The bracket gives the arrow's lower edge as it would be with the mark at home, so a lift
        // from an earlier call does not count again. With labelTop at 30 and that edge at 20, the
        // rise is 30 + 4 + 8 - 20 = 22.
        const float rise =
            labelTop + kGap + kSwing - (std::min(low.y, high.y) - tranUpgradeTag->LocalPosition().y + markHome->y);
        // The arrow that needs the most decides for the whole mark. As the lift starts at 0, the
        // mark never sinks below its home.
        if (!isBeside)
            markLift = std::max(markLift, rise);
    }
    PlaceMark();
}

// The mark makes way for the label only while the label shows.
void Building::PlaceMark()
{
    // The home is unknown until PlaceSigns has noted it, and stays so for a building without
    // signs; the mark is then left where it is.
    if (markHome)
        tranUpgradeTag->SetLocalPosition(*markHome + Vec2{0, isShowingInfo ? markLift : 0});
}

const BuildingCfg& Building::RowOfLevel() const
{
    const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(buildingType, buildingLevel);
    // Callers take the row by reference, so a missing one has to stop here.
    if (row == nullptr)
        throw Error(ToText(buildingType) + " has no level " + ToText(buildingLevel));
    return *row;
}

const BuildingCfg& Building::GetBuildingIdCfg() const
{
    const BuildingCfg& row = RowOfLevel();
    Log::Debug("GetBuildingIdCfg id = " + ToText(row.ID));
    return row;
}

void Building::UpdateSkin()
{
    sprIcon->SetSprite(ResMgr::GetMainCityBuilding(buildingCfg->res));
}

bool Building::IsUpgrading() const
{
    return !GetCountDown()->IsDone();
}

void Building::Upgrade()
{
    // Starts the bar only; the level and the skin stay as they are until UpgradeFinished.
    buildingUpgrading->SetBuidlding(this);
    RefreshUpgradeTag();
}

void Building::UpgradeFinished()
{
    // Raised before anything else, so that the row, the skin and the clock below all belong to the
    // new level.
    ++buildingLevel;
    ShowLevel();
    buildingUpgrading->SetBuidlding(this);
    EffectManager::ShowEffect("buildingUpgrade", node->Position());
    RefreshUpgradeTag();
}

void Building::ResetUpdateTime()
{
    // A building that is not built has no level whose row the clock could read.
    if (IsBuilt())
        buildingUpgrading->ResetTimeLeft();
}

void Building::ShowInfo()
{
    // Set before PlaceMark, which reads it to decide on the lift.
    isShowingInfo = true;
    PlaceMark();
    ResetShowFence();
    FadeTo(infoCanvasGroup, 1);
    StartBlickAction();
    buildingUpgrading->Hide();
}

void Building::HideInfo()
{
    isShowingInfo = false;
    PlaceMark();
    FadeTo(infoCanvasGroup, 0);
    StopBlickAction();
    // Reads the time left afresh, so the bar returns only if an upgrade is still under way.
    buildingUpgrading->SetBuidlding(this);
    ResetShowFence();
}

void Building::RefreshUpgradeTag()
{
    tranUpgradeTag->SetActive(MainCityDataMgr::Instance().IsCanBuildingUpgrade(buildingType));
}

void Building::ResetShowFence()
{
    if (sprFence)
        sprFence->node->SetActive(IsUpgrading());
}

void Building::StartBlickAction()
{
    // Ends an earlier blink first; otherwise its endless loop would run on with no handle left to
    // stop it.
    StopBlickAction();
    tweenBlink = Tweens::Sequence(this)
                     .Then(Tweens::ToColor(sprIcon, kBlinkTint, kHalfBlinkSeconds))
                     .Then(Tweens::ToColor(sprIcon, Color::White(), kHalfBlinkSeconds))
                     .SetRounds(Tween::kForever);
    if (tranSelectTag)
        tranSelectTag->SetActive(true);
}

void Building::StopBlickAction()
{
    tweenBlink.Kill();
    // The loop may be cut off in mid-blink, so the full colour is put back by hand.
    sprIcon->SetColor(Color::White());
    if (tranSelectTag)
        tranSelectTag->SetActive(false);
}

void BuildingBank::Bind(Binder& bind)
{
    Building::Bind(bind);
    BIND_REQUIRED(tagCanvasGroup, tranMoreTag, tranFullTag);
}

void BuildingBank::ShowInfo()
{
    Building::ShowInfo();
    RefreshUpgradeTag();
    FadeTo(tagCanvasGroup, 0);
    // Replaces the check of an earlier opening, so that they do not pile up. HideInfo leaves it
    // running, and the badges are brought up to date every five seconds from then on.
    tweenCheckReward.Kill();
    tweenCheckReward = Tweens::Sequence(this)
                           .ThenWait(kBankCheckSeconds)
                           .ThenCall([this] { ResetRewardInfo(); })
                           .SetRounds(Tween::kForever);
}

void BuildingBank::HideInfo()
{
    Building::HideInfo();
    FadeTo(tagCanvasGroup, 1);
}

void BuildingBank::RefreshUpgradeTag()
{
    Building::RefreshUpgradeTag();
    ResetRewardInfo();
}

void BuildingBank::ResetRewardInfo()
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    const bool hasIncome = city.IsShowBankReward();
    // During an upgrade neither badge shows. Otherwise a bank with income shows exactly one of
    // them, for full or for more.
    const bool showsBadge = hasIncome && !IsUpgrading();
    tagCanvasGroup->node->SetActive(hasIncome);
    tranFullTag->SetActive(showsBadge && city.IsBankFull());
    tranMoreTag->SetActive(showsBadge && !city.IsBankFull());
}

void BuildingStorage::Bind(Binder& bind)
{
    Building::Bind(bind);
    BIND_REQUIRED(fullTagCanvasGroup);
}

void BuildingStorage::ShowInfo()
{
    Building::ShowInfo();
    FadeTo(fullTagCanvasGroup, 0);
}

void BuildingStorage::HideInfo()
{
    Building::HideInfo();
    FadeTo(fullTagCanvasGroup, 1);
}

void BuildingStorage::RefreshUpgradeTag()
{
    Building::RefreshUpgradeTag();
    // A full store shows no tag while it is being upgraded, even though it stays full.
    fullTagCanvasGroup->node->SetActive(IsFull() && !IsUpgrading());
}

bool BuildingGoldStorage::IsFull() const
{
    return MainCityDataMgr::Instance().IsGoldFull();
}

bool BuildingWoodStorage::IsFull() const
{
    return MainCityDataMgr::Instance().IsWoodFull();
}

void WallBuilding::Bind(Binder& bind)
{
    Building::Bind(bind);
    BIND_REQUIRED(sprWall1, sprWall2, sprDoorOpen, sprDoorClose);
}

void WallBuilding::UpdateSkin()
{
    const std::string folder = buildingCfg->res + "/";
    // The open door's picture is named after the closed one: "door_up" goes with "door_up_open".
    const auto dress = [&](const char* wall1, const char* wall2, const std::string& door) {
        sprWall1->SetSprite(ResMgr::GetPlatfromSprite(folder + wall1));
        sprWall2->SetSprite(ResMgr::GetPlatfromSprite(folder + wall2));
        sprDoorClose->SetSprite(ResMgr::GetPlatfromSprite(folder + door));
        sprDoorOpen->SetSprite(ResMgr::GetPlatfromSprite(folder + door + "_open"));
    };
    if (GetBuildingType() == BuildingType::WallTop) {
        dress("up_up", "up_up", "door_up");
    } else if (GetBuildingType() == BuildingType::WallBottom) {
        Log::Debug("SetBottomWall wallPath = " + folder);
        dress("down_down", "down_down", "door_up");
    } else {
        dress("up_down", "down_up", "door_left");
    }
}

void BuildingClick::Bind(Binder& bind)
{
    BIND_FIELDS(isUi, tapEvent, scaleMin);
}

void BuildingClick::OnCreate()
{
    platformClick = Get<PlatformClick>();
    platformClick->OnClicked = [this](Vec2) { tapEvent(); };
    platformClick->OnClickDown = [this](Vec2) { SetPressed(true); };
    platformClick->OnClickUp = [this](Vec2) { SetPressed(false); };
}

void BuildingClick::OnDisabled()
{
    // A button that is switched off while held may miss its release, which would leave it small
    // and the global flag set.
    SetPressed(false);
}

void BuildingClick::SetPressed(bool isPressed)
{
    // The exchange returns the state before, so a repeated press or release ends here. Without
    // that, a button that was never held could clear the flag while another one is being pressed.
    if (!isUi || std::exchange(isHeld, isPressed) == isPressed)
        return;
    Global::isTouchBuildingUi = isPressed;
    // A press tween still running would shrink the node again after its scale is put back to 1.
    shrink.Kill();
    if (isPressed)
        shrink = Tweens::ToScale(node, scaleMin, kPressSeconds);
    else
        node->SetScale(1);
}
