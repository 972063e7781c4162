/*
 * Shows the fallen heroes as cards and revives them for diamonds, or for free once their wait is
 * over. The page fills the list from SoldiersDataMgr, and each card runs its own count-down, which
 * sets the price and which button shows. Reviving a hero starts a short celebration on the card,
 * and its end notifies the page, which builds the list again or closes when no hero is left dead.
 */
#include "game/army/pages/HeroRevivePage.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/frame/Utils.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/OptionTriggers.h"
#include "game/home/HomePageGuide.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"

REGISTER_COMPONENT(HeroRevivePage);
REGISTER_COMPONENT(HeroReviveItem);

namespace {

// Given to the count-down in place of the seconds when there is nothing to wait for.
constexpr int kNoWait = -1;
constexpr float kListWidth = 1050;
constexpr float kCardWidth = 350;
constexpr float kCelebrationSeconds = 2;

} // namespace

void HeroRevivePage::Bind(Binder& bind)
{
    BIND_REQUIRED(scrollView);
    BIND_HANDLERS(OnClickClose);
}

void HeroRevivePage::Show(const Args& datas)
{
    BasePage::Show(datas);
    InitItems();
}

void HeroRevivePage::OnNotification(const Args&)
{
    if (SoldiersDataMgr::Instance().GetHeroDieCount() > 0)
        InitItems();
    else
        Game::uiMgr->Popup();
}

void HeroRevivePage::InitItems()
{
    std::vector<CommonPram> fallen = SoldiersDataMgr::Instance().GetHeroDieInfos();
    // During the guide the first card, which has the shortest wait, is made free. The change is
    // made in this list alone, so the hero's real wait stays as it was.
    if (GuideMgr::IsOnGuide() && !fallen.empty())
        fallen.front().pram2 = kNoWait;
    const int count = static_cast<int>(fallen.size());
    scrollView->SetDatas({fallen});
    scrollView->Init(count);
    scrollView->SetScrollEnabled(count > scrollView->ShowItemCount());
    // Reads the flag and clears it in one step, so the hint shows once each time the flag is
    // raised and not on every rebuild.
    if (std::exchange(HomePageGuide::canShowHeroHand, false))
        HeroReviveOptionTrigger::CheckAndShowOptionGuide();
}

void HeroRevivePage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void HeroReviveItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranEffect, bhvCountDown, rectTranBg, textDiamond, textName, localtextDesc, imgIcon, btnDiamond,
                  btnFree);
    BIND_HANDLERS(OnClickReviveDiamond, OnClickReviveFree);
}

void HeroReviveItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    const auto& fallen = Unbox<std::vector<CommonPram>>(data);
    _pramInfo = fallen.at(index);
    cfg = Global::GetSoldiersCfg(HeroId());
    if (cfg == nullptr) {
        Log::Debug("英雄id 错误");
        return;
    }
    textName->SetText(Localization::Get(cfg->name));
    ShowPrice();
    Global::SetSoldiersIconByRes(imgIcon, cfg->res);
    Global::ChangeImagesMaterial(imgIcon->node, Game::gameMgr->uiGray);
    localtextDesc->SetValue(textName->GetText(), Utils::FormatTimeMinuteSecDesc(cfg->reviveTime));
    // Cards that do not fill the list stand in its middle.
    const float spareWidth = kListWidth - static_cast<float>(fallen.size()) * kCardWidth;
    // Two cards leave 1050 - 700 = 350 spare, so each is moved by 175. Three fill the width
    // exactly, and with more the spare is negative and the shift stays 0.
    rectTranBg->SetAnchoredPosition({std::max(0.0f, spareWidth / 2), 0});

    bhvCountDown->SetCountDownFinish([this] { CountDownFinish(); });
    bhvCountDown->SetPerSecondCallback([this] { ShowPrice(); });
    // Waits of zero or less all become kNoWait.
    bhvCountDown->Init(_pramInfo.pram2 > 0 ? _pramInfo.pram2 : kNoWait);
    // Called by hand to set the buttons for the starting state, whether or not there is a wait to
    // run down.
    CountDownFinish();
    // Cards are reused for other heroes, so a celebration still pending from the last one must not
    // end on this card and rebuild the list early.
    tweenDelay.Kill();
    tranEffect->SetActive(false);
    // The list is made anew only after a celebration, during which the card may scroll away and back.
    if (Game::user->IsHeroAlive(HeroId()))
        Celebrate();
}

void HeroReviveItem::Update()
{
    bhvCountDown->Tick(Time::Delta());
}

void HeroReviveItem::ShowPrice()
{
    // Worked out again each second. The amount is kept, so a tap charges the figure last shown.
    spendDiamond = SoldiersDataMgr::Instance().GetHeroReviveSpendDiamond(HeroId());
    textDiamond->SetText(ToText(spendDiamond));
}

void HeroReviveItem::CountDownFinish()
{
    // Exactly one of the two buttons shows: diamonds while the wait runs, free after it.
    btnDiamond->SetActive(!bhvCountDown->IsDone());
    btnFree->SetActive(bhvCountDown->IsDone());
}

void HeroReviveItem::OnClickReviveDiamond()
{
    if (!Game::user->IsDiamondEnough(spendDiamond, true))
        return;
    Revive(spendDiamond);
    AnalyticsMgr::LogEvent("hero_revive", "id", HeroId(), "type", "diamon_" + ToText(spendDiamond));
}

void HeroReviveItem::OnClickReviveFree()
{
    Revive(0);
    AnalyticsMgr::LogEvent("hero_revive", "id", HeroId(), "type", "free");
}

// Both ways of reviving meet here, and a price of 0 skips the payment. The diamond button has
// already checked that the player can pay.
void HeroReviveItem::Revive(int price)
{
    if (price > 0)
        Game::user->AddDiamond(-price);
    Game::user->HeroRevive(HeroId());
    Celebrate();
}

void HeroReviveItem::Celebrate()
{
    // The count-down is ended first and the buttons hidden after it, because CountDownFinish would
    // show the free one. With both gone, the hero cannot be revived or paid for twice while the
    // effect plays.
    bhvCountDown->Init(kNoWait);
    btnDiamond->SetActive(false);
    btnFree->SetActive(false);
    tranEffect->SetActive(true);
    Global::ChangeImagesMaterial(imgIcon->node, Material::Default);
    // The rebuild waits for the effect, since refilling the list at once would take the card away.
    // The handle is kept so that UpdateItem can cancel the wait.
    tweenDelay =
        Tools::DelayTime(this, kCelebrationSeconds, [] { Game::uiMgr->PostNotification(PageType::HeroRevivePage); });
}
