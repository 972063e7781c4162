/*
 * Drives the overlay of a march or a fight. Show lays it out by battle type and subscribes to box
 * deaths and empty taps, and Hide undoes the subscriptions and the speed-ups. In between, Tick
 * follows the global game status: a fight updates the health bars and, once the door is broken,
 * the hero and summon buttons, while a march drains the gauge that sets its speed. The taps write
 * to the same gauge and global speeds, or pause the fight while the player decides.
 */
#include "game/army/pages/BattlePage.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/army/pages/BattleButtons.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/skills/SkillBase.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/PlatformRaycast.h"
#include "game/map/SceneCameraController.h"
#include "game/pvp/PvPMgr.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalScreens.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BattlePage);

namespace {

constexpr int kFirstGroupWithMarchButton = 2;
constexpr int kFirstGroupWithFlight = 3;
constexpr int kFirstGroupWithDoubleSpeed = 20;

constexpr Vec2 kSkillRowHiddenAt{0, -150};
constexpr float kSkillRowShownY = 106;
constexpr float kSkillRowSeconds = 0.3f;
constexpr Vec2 kBarsAt{0, -65};
constexpr Vec2 kBarsUnderNamesAt{0, -112};
constexpr float kFadeInSeconds = 0.2f;
constexpr float kTrailingShare = 0.1f;

constexpr float kMarchFillPerTap = 0.2f;
constexpr float kMarchDrainPerTick = 0.005f;
constexpr float kMarchSpeedGainWhenFull = 3;
constexpr Vec2 kAboveTheBox{0, 15};

// The bar jumps to the share, and the trail covers a tenth of the gap on each call. After a drop
// from 1 to 0.5 it shows 0.95, then 0.905. The step is per call, so the trail's pace follows the
// tick rate.
void ShowHealth(Image& bar, Image& trail, float share)
{
    bar.SetFillAmount(share);
    trail.SetFillAmount(Math::Lerp(trail.FillAmount(), share, kTrailingShare));
}

// The safe area is widened on each side by a quarter of its width and half of its height. One of
// 1000 by 2000 becomes 1500 by 4000, and a point has to lie outside that to count.
bool IsWellOutOfSight(Vec2 worldPoint)
{
    const Rect safe = Screen::SafeArea();
    const Vec2 margin = safe.size * Vec2{0.25f, 0.5f};
    return !Rect{safe.min - margin, safe.size + margin * 2}.Contains(Camera::Main()->WorldToScreen(worldPoint));
}

} // namespace

void BattlePage::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBottom, tranSkillRoot, summonItem, skillItems, topTf, topGo, bottomGo, myNameText, otherNameText,
                  myIcon, otherIcon);
    BIND_REQUIRED(myProgressImg, otherProgressImg, myProgressAnimImg, otherProgressAnimImg);
    BIND_REQUIRED(speedGo, speedImg, speedBattleGo, speedText, x2Go, fleeBattleGo, fleeCostText);
    BIND_HANDLERS(OnClickSpeed, OnClickMoveSpeed, OnClickFlee, MsgBattleUnitBoxDeath);
}

void BattlePage::Show(const Args& datas)
{
    // Both subscriptions are taken back in Hide, which must therefore follow each Show.
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgBattleUnitBoxDeath);
    PlatformRaycast::OnClickEmpty.Add(this, [this](Vec2 point) { ClickInvalidZone(point); });
    // Has to run before moveClickCount is zeroed below, because it reports the taps of the march
    // that came before this fight.
    LayOutFor(datas.Get<BattleType>(0));
    speedImg->SetFillAmount(0);
    // The trails are filled along with the bars, or they would creep up from where the last fight
    // left them.
    for (const Ref<Image>& bar : {myProgressImg, otherProgressImg, myProgressAnimImg, otherProgressAnimImg})
        bar->SetFillAmount(1);
    summonItem->Reset();

    BasePage::Show(datas);
    const auto group = Get<CanvasGroup>();
    group->SetAlpha(0);
    Tweens::ToAlpha(group, 1, kFadeInSeconds);

    sprInvalidZone = Global::tranClickInvalidZone->Get<SpriteRenderer>();
    sprInvalidZone->node->SetActive(false);
    Game::sceneCameraControl->FollowTarget(nullptr);
    moveClickCount = 0;
    // The buttons may still hold heroes of an earlier fight. TickFight skips them until
    // CheckShowSkillIcons hands out new ones.
    for (const Ref<BattleSkillItem>& item : skillItems)
        item->SetIsActive(false);
}

void BattlePage::LayOutFor(BattleType type)
{
    const int group = Game::user->StageGroup();
    const bool isMarch = type == BattleType::Move;
    tranSkillRoot->SetLocalPosition(kSkillRowHiddenAt);
    // Turning the row off also arms CheckShowSkillIcons, which acts while the row is inactive.
    tranSkillRoot->SetActive(false);
    tranBottom->SetActive(true);
    speedGo->SetActive(isMarch && group >= kFirstGroupWithMarchButton);
    topGo->SetActive(!isMarch);
    bottomGo->SetActive(!isMarch);
    if (!isMarch) {
        ShowRivals(type == BattleType::PVP);
        if (moveClickCount > 0)
            AnalyticsMgr::LogEvent("fight_move", "count", moveClickCount);
    }
    // Sets the label alone; the speeds themselves went back to 1 in Hide.
    ShowSpeed(1);
    speedBattleGo->SetActive(group >= kFirstGroupWithDoubleSpeed);
    fleeBattleGo->SetActive(!isMarch && group >= kFirstGroupWithFlight);
    fleeCostText->SetText(ToText(fleeDiamonCost));
}

// The names hang under the avatars, and go with them.
void BattlePage::ShowRivals(bool isPvp)
{
    topTf->SetLocalPosition(isPvp ? kBarsUnderNamesAt : kBarsAt);
    myIcon->node->SetActive(isPvp);
    otherIcon->node->SetActive(isPvp);
    if (!isPvp)
        return;
    myNameText->SetText(Global::GetPlayerName());
    otherNameText->SetText(Game::pvpMgr->GetOtherName());
    Global::SetPlayerAvatar(myIcon, true);
    // The callback holds the icon and not the page, so it does not depend on the page when the
    // photo comes.
    Game::pvpMgr->GetOtherPhoto([icon = otherIcon](Sprite photo) { icon->SetSprite(photo); });
}

void BattlePage::ShowSpeed(int ratio)
{
    speedText->SetText(ratio == 2 ? "X2" : "X1");
    x2Go->SetActive(ratio == 2);
}

void BattlePage::Hide()
{
    Game::msgCenter->RemoveMessage(this, MsgEventDefine::MsgBattleUnitBoxDeath);
    PlatformRaycast::OnClickEmpty.Remove(this);
    BasePage::Hide();
    // These speeds are global and would otherwise outlast the page, carrying a doubled fight or a
    // quickened march into the next one.
    Global::battleSpeedRatial = 1;
    Global::moveSpeedRatial = 1;
    Global::stageSpeedRatial = 1;
}

void BattlePage::OnNotification(const Args& datas)
{
    const auto type = datas.Get<UINotifyType>(0);
    if (type == UINotifyType::BattlePageShowSummonHand) {
        Game::islandMgr->SetIsShowSummonSkillHand(true);
    } else if (type == UINotifyType::BattlePageHideBottomBtns) {
        tranBottom->SetActive(false);
        Game::islandMgr->SetIsShowSummonSkillHand(false);
    }
}

void BattlePage::Tick(float dt)
{
    if (Global::GameStatus == GAMESTATUS::FIGHTING) {
        TickFight(dt);
    } else if (Global::GameStatus == GAMESTATUS::TRANSFER_CAMP) {
        // The drain is a fixed amount per tick and does not use dt, so one tap's 0.2 lasts about
        // forty ticks. The speed grows with the gauge: half full gives 2.5 times the normal pace,
        // and empty gives 1.
        speedImg->SetFillAmount(speedImg->FillAmount() - kMarchDrainPerTick);
        Global::moveSpeedRatial = speedImg->FillAmount() * kMarchSpeedGainWhenFull + 1;
    }
}

void BattlePage::TickFight(float dt)
{
    const BattleMgr& battle = *Game::battleMgr;
    ShowHealth(*myProgressImg, *myProgressAnimImg, Math::Fraction(battle.GetMyUnitsHp(), battle.myAllHp));
    ShowHealth(*otherProgressImg, *otherProgressAnimImg, Math::Fraction(battle.GetOtherUnitsHp(), battle.otherAllHp));
    // While the door holds, the two sides' health is shown but skills and summons wait.
    if (!battle.IsDoorBroken())
        return;
    CheckShowSkillIcons();
    for (const Ref<BattleSkillItem>& item : skillItems) {
        if (item->IsActive())
            item->Tick();
    }
    summonItem->Tick(dt);
}

void BattlePage::CheckShowSkillIcons()
{
    // The row's own active state serves as the mark that this is done, so the heroes are handed
    // out once for each Show, on the first tick after the door breaks.
    if (tranSkillRoot->IsActiveItself())
        return;
    tranSkillRoot->SetActive(true);
    Tweens::ToLocalY(tranSkillRoot, kSkillRowShownY, kSkillRowSeconds).SetEasing(Ease::Linear);

    UnitList heroes = Game::battleMgr->GetMyAllHero();
    // Heroes stand in the order they unlock, and the stable sort keeps the army's order between
    // those with the same level.
    std::ranges::stable_sort(heroes, {}, [](const UnitPtr& hero) {
        return SoldiersDataMgr::Instance().GetsoldiersOrHeroUnluckLevel(hero->id);
    });
    // Heroes beyond the number of buttons get none, and spare buttons are hidden.
    for (std::size_t i = 0; i < skillItems.size(); ++i) {
        skillItems[i]->SetIsActive(i < heroes.size());
        if (i < heroes.size())
            skillItems[i]->SetSkill(heroes[i]->Skill());
    }
}

void BattlePage::OnClickSpeed()
{
    // Switches between 1 and 2, and keeps the battle and stage speeds equal.
    Global::battleSpeedRatial = Global::stageSpeedRatial = Global::battleSpeedRatial != 2 ? 2 : 1;
    ShowSpeed(Global::battleSpeedRatial);
}

void BattlePage::OnClickMoveSpeed()
{
    speedImg->SetFillAmount(speedImg->FillAmount() + kMarchFillPerTap);
    ++moveClickCount;
    const UnitPtr leader =
        Game::islandMgr->playerPlatform ? Game::islandMgr->playerPlatform->GetCameraFollowUnit() : nullptr;
    // The camera is brought back only when the leader is far outside the view, so a player looking
    // around near the army keeps the view.
    if (leader && IsWellOutOfSight(leader->Position()))
        Game::sceneCameraControl->FollowTarget(leader->Transform());
}

void BattlePage::OnClickFlee()
{
    // The price is captured by value, so what is taken is what the prompt named. Both answers lift
    // the pause. The status is tested again because the answer comes later, and the diamonds are
    // taken before the flight starts.
    const auto onConfirm = [cost = fleeDiamonCost](bool) {
        Game::battleMgr->SetIsPaused(false);
        if (Global::GameStatus == GAMESTATUS::FIGHTING && Game::user->IsDiamondEnough(cost, true)) {
            Game::user->AddDiamond(-cost);
            Game::battleMgr->Flee();
        }
    };
    Game::battleMgr->SetIsPaused(true);
    Global::ShowNormalPrompt(Localization::Format("BattlePage_fleetip", fleeDiamonCost), onConfirm,
                             [](bool) { Game::battleMgr->SetIsPaused(false); });
}

void BattlePage::MsgBattleUnitBoxDeath(const MsgEvent& event)
{
    // A message without a box's row is ignored, before anything is paused.
    const auto* box = event.datas.Find<SoldiersCfg>(0);
    if (box == nullptr)
        return;
    const Vec2 screenPoint = Camera::Main()->WorldToScreen(event.datas.Get<Vec2>(1));
    Game::audioMgr->PlaySound(SoundDefine::soundOpenBox);
    // The fight stands still behind the reward page, and the summon button gathers no charges
    // meanwhile.
    Game::battleMgr->SetIsPaused(true);
    // A box's upgradeChip is its reward row.
    Game::uiMgr->ShowPage(PageType::ShowStageBoxRewardPage, {box->upgradeChip, screenPoint + kAboveTheBox});
}

void BattlePage::ClickInvalidZone(Vec2 point)
{
    if (Global::GameStatus != GAMESTATUS::FIGHTING)
        return;
    Game::battleMgr->ShowValidClickZone();
    const Ref<Node> marker = sprInvalidZone->node;
    // A quick second tap restarts the marker. Left alive, the old sequence would shrink it at the
    // new place. A whole run takes 0.7 seconds, after which the marker stays active at scale 0.
    tweenInvalidZone.Kill();
    marker->SetActive(true);
    marker->SetScale(0);
    marker->SetPosition(point);
    tweenInvalidZone = Tweens::Sequence(marker)
                           .Then(Tweens::ToScale(marker, 1, 0.2f).SetEasing(Ease::OutBack))
                           .ThenWait(0.3f)
                           .Then(Tweens::ToScale(marker, 0, 0.2f));
}
