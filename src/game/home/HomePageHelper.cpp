/*
 * Four jobs share this component and hardly touch each other. Taps on platforms arrive as messages
 * and go straight on to the island menu. The air drop arrives as a crate, and the button that
 * opens it takes over once the crate has landed. The countdown moves on with Tick. The strip has a
 * cycle of its own: ShowBtns keeps the tapped data and slides buttons in, noting each in btnList,
 * and HideAllBottomBtn slides those same buttons out and then empties both.
 */
#include "game/home/HomePageHelper.h"

#include "engine/scene/Binder.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/home/HubPage.h"
#include "game/home/RedPointBase.h"
#include "game/map/IslandManager.h"
#include "game/map/PlatformOption.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/behaviours/BhvCountDown.h"
#include "game/ui/behaviours/BhvTweenFadeMove.h"
#include "game/ui/behaviours/BhvTweenPingpongRotation.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(HomePageHelper);

namespace {

// Indices into the children of tranBottom, so the two orders must stay the same.
enum StripChild { kMove, kInfo, kBattle };
constexpr float kStripY = -220;
constexpr float kStripPairX = 80;
constexpr float kStripShowStagger = 0.04f;
constexpr float kStripHideStagger = 0.05f;

constexpr float kCrateFlyingScale = 0.7f;
constexpr float kCrateLandedScale = 0.4f;
constexpr Vec2 kCrateHoverOffset{-5, 5};

} // namespace

void HomePageHelper::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBottom, tranTaskBtn, tranAirDropBtn, tranHeroReviveBtn, bhvCountDown, infoRedPoint,
                  tranFlyAirDrop, flyPaths, redPointList);
    BIND_HANDLERS(MsgClickPlatform, MsgHeroRevive, OnClickMove, OnClickInfo, OnClickBattle);
}

void HomePageHelper::OnCreate()
{
    // All buttons wait at the middle of the strip. SlideIn starts from wherever a button stands,
    // so this is where the first slide of each begins.
    for (const Ref<Node>& button : tranBottom->Children())
        button->SetLocalPosition({0, kStripY});
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgClickPlatform);
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgHeroRevive);
    PlatformRaycast::OnClickEmpty.Add(this, [this](Vec2) { ClickInvalidZone(); });
    // Read before any flight has moved the crate, since every later flight starts from here.
    flyAirDropInitPos = tranFlyAirDrop->AnchoredPosition();
    tranFlyAirDrop->SetActive(false);
}

void HomePageHelper::Show()
{
    // Goes first because the next line looks at the crate: while it flies, the button stays
    // hidden.
    FlyAirDrop();
    tranAirDropBtn->SetActive(Global::IsShowAirDropBtn() && !tranFlyAirDrop->IsActiveItself());
    Utils::HideChildren(tranBottom);
    SetHeroReviveStatus();
}

void HomePageHelper::Hide()
{
    btnList.clear();
    msgData.reset();
}

void HomePageHelper::Tick(float dt)
{
    bhvCountDown->Tick(dt);
}

void HomePageHelper::RefreshRedPoint()
{
    // Badges get empty datas here, so each kind in the list has to cope with having no argument.
    for (const Ref<RedPointBase>& badge : redPointList)
        badge->RefeshRedPoint({});
}

void HomePageHelper::MsgClickPlatform(const MsgEvent& event)
{
    Game::islandMgr->platformOption->SetMsgPlatformData(event.datas.Get<MsgPlatformData>(0));
}

void HomePageHelper::SetHeroReviveStatus()
{
    HubPage::ShowReviveOffer(tranHeroReviveBtn, *bhvCountDown);
}

void HomePageHelper::FlyAirDrop()
{
    // With the button already showing, the drop has landed and needs no second flight. A call in
    // mid-flight gets past this check and starts the flight over, hence the Kill below.
    if (!Global::IsShowAirDropBtn() || tranAirDropBtn->IsActiveItself())
        return;
    tranFlyAirDrop->SetAnchoredPosition(flyAirDropInitPos);
    tranFlyAirDrop->SetActive(true);
    tranFlyAirDrop->SetScale(kCrateFlyingScale);
    const Vec2 landing = flyPaths->Child(0)->Position();
    const auto swing = tranFlyAirDrop->Child(0)->Get<BhvTweenPingpongRotation>();
    swing->StartAction();

    tweenFlyAirDrop.Kill();
    // Five seconds to a point just up and left of the landing marker, half a second down onto it
    // with the swing stopped, and half a second to shrink from 0.7 to 0.4: six seconds in all.
    tweenFlyAirDrop =
        Tweens::Sequence(this)
            .Then(Tweens::ToPosition(tranFlyAirDrop, landing + kCrateHoverOffset, 5).SetEasing(Ease::OutCubic))
            .ThenCall([swing] { swing->PauseAction(); })
            .Then(Tweens::ToPosition(tranFlyAirDrop, landing, 0.5f).SetEasing(Ease::Linear))
            .Then(Tweens::ToScale(tranFlyAirDrop, kCrateLandedScale, 0.5f).SetEasing(Ease::Linear))
            .OnDone([this] {
                tranFlyAirDrop->SetActive(false);
                // Asked again, because the offer may have ended during the flight.
                tranAirDropBtn->SetActive(Global::IsShowAirDropBtn());
            });
}

void HomePageHelper::HideAirDrop()
{
    tranAirDropBtn->SetActive(false);
    // The end of the flight would switch the button on again, so the flight has to go too.
    tweenFlyAirDrop.Kill();
    tranFlyAirDrop->SetActive(false);
}

void HomePageHelper::ShakeTaskButton()
{
    constexpr float kSeconds = 0.3f;
    Tweens::Sequence(this).ThenWait(kSeconds).Then(Tweens::TrembleScale(tranTaskBtn, kSeconds, {.strength = 0.3f}));
}

void HomePageHelper::ShowBtns(const MsgPlatformData& tapped)
{
    msgData = tapped;
    btnStatus = IslandOrders::StatusOf(msgData);
    SetStripClickable(true);
    if (btnStatus == ShowBtnStatus::Info) {
        SlideIn(kInfo, 0, 0);
        infoRedPoint->RefeshRedPoint({});
    } else if (btnStatus == ShowBtnStatus::Move) {
        SlideIn(kMove, 0, 0);
    } else if (btnStatus == ShowBtnStatus::InfoAndBattle) {
        infoRedPoint->RefeshRedPoint({tapped.otherPlatform});
        // Two buttons stand at x -80 and 80, and the second sets off 0.04 s after the first. A
        // single button takes the middle, at 0.
        SlideIn(kInfo, -kStripPairX, 0);
        SlideIn(kBattle, kStripPairX, kStripShowStagger);
    }
}

void HomePageHelper::SlideIn(int child, float x, float delay)
{
    const Ref<Node> button = tranBottom->Child(child);
    button->SetActive(true);
    Game::audioMgr->PlaySound(SoundDefine::soundClick);
    const auto slide = button->Get<BhvTweenFadeMove>();
    slide->startLocalPos = button->LocalPosition();
    slide->endLocalPos = {x, kStripY};
    slide->moveDelayTime = delay;
    slide->ShowAction();
    btnList.push_back(button);
}

void HomePageHelper::HideAllBottomBtn(Action onHidden)
{
    // Comes before the rest because Hide below empties msgData, and the click handlers read it
    // with value(), which throws when there is nothing in it.
    SetStripClickable(false);
    if (btnList.empty())
        onHidden();
    for (std::size_t i = 0; i < btnList.size(); ++i) {
        const auto slide = btnList[i]->Get<BhvTweenFadeMove>();
        slide->moveDelayTime = static_cast<float>(i) * kStripHideStagger;
        // Only the last button carries the callback, so it is passed on once. With two buttons the
        // delays are 0 and 0.05 s, and the second one has it.
        slide->HideAction(i + 1 == btnList.size() ? onHidden : nullptr);
    }
    // Has to follow the loop, which still reads btnList.
    Hide();
    btnStatus = ShowBtnStatus::None;
}

void HomePageHelper::SetStripClickable(bool canClick)
{
    for (const Ref<Node>& button : tranBottom->Children())
        button->Get<ButtonExpand>()->SetIsCanClick(canClick);
}

void HomePageHelper::OnClickMove()
{
    IslandOrders::Move(msgData.value().otherPlatform, nullptr);
}

void HomePageHelper::OnClickInfo()
{
    IslandOrders::ShowInfo(msgData.value());
}

void HomePageHelper::OnClickBattle()
{
    IslandOrders::Attack(msgData.value().otherPlatform, nullptr);
}
