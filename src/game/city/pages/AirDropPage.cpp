/*
 * Sells one crate of gold and wood for diamonds or a video. Show sets the price and the contents,
 * and either button leads to ColloctReward, which sends both rewards flying to the top bar. The
 * landing of the wood sets hasLanded, and Tick then closes the page. A button that is used turns
 * grey and blocks the other.
 */
#include "game/city/pages/AirDropPage.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/PlatformManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(AirDropPage);

namespace {

constexpr int kLowestPrice = 10;
constexpr int kFreePopulation = 40;
constexpr float kArmiesInACrate = 1.5f;
constexpr Vec2 kBelowTheIcon{0, -50};

} // namespace

void AirDropPage::Bind(Binder& bind)
{
    BIND_REQUIRED(leftItem, rightItem, textDiamond, btnDiamond, btnVideo);
    BIND_HANDLERS(OnClickClose, OnClickDiamond, OnClickVideo);
}

void AirDropPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    hasLanded = false;
    // A population limit of 100 costs 60 diamonds; a limit of 45 would cost 5, and is raised to
    // 10.
    spendDiamond = std::max(Global::GetPopulationLimit() - kFreePopulation, kLowestPrice);
    textDiamond->SetText(ToText(spendDiamond));

    int gold = 0;
    int wood = 0;
    Global::CalcArmyToMaxPowerRes(gold, wood);
    // Gold must stay first and wood second, as the items and ColloctReward go by index. A need of
    // 1000 gold puts 1500 into the crate.
    rewardInfos = {{PropType::Gold, Math::ToInt(static_cast<float>(gold) * kArmiesInACrate)},
                   {PropType::Wood, Math::ToInt(static_cast<float>(wood) * kArmiesInACrate)}};
    rightItem->InitRewardItem(rewardInfos[0], false);
    leftItem->InitRewardItem(rewardInfos[1], false);

    // Undoes what a purchase did to the buttons when the page was last open.
    for (const Ref<ButtonExpand>& button : {btnDiamond, btnVideo}) {
        button->SetIsGray(false);
        button->SetIsCanClick(true);
    }
}

// Only the top dialog can be closed, so a spent crate waits for one that has opened over it.
void AirDropPage::Tick(float)
{
    if (hasLanded && Game::uiMgr->IsTopDialog(PageType::AirDropPage))
        Game::uiMgr->Popup();
}

void AirDropPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void AirDropPage::OnClickDiamond()
{
    if (!Game::user->IsDiamondEnough(spendDiamond, true))
        return;
    Game::user->AddDiamond(-spendDiamond);
    ColloctReward(1, Credit::Bought);
    btnDiamond->SetIsGray(true);
    btnVideo->SetIsCanClick(false);
    LogPurchase("gems_");
}

void AirDropPage::OnClickVideo()
{
    btnVideo->SetIsGray(true);
    btnDiamond->SetIsCanClick(false);
    // The reward is paid only in the callback. The captured reference keeps the page alive until
    // then.
    Game::platMgr->ShowVideoAd("airDrop", [self = Ref(this)](int) {
        self->ColloctReward(multiple, Credit::Earned);
        self->LogPurchase("ads_");
    });
}

void AirDropPage::LogPurchase(const std::string& means) const
{
    // The diamond price is logged for a video too, so a price of 60 gives gems_60 or ads_60.
    AnalyticsMgr::LogEvent("airdrop_buy", "type", means + ToText(spendDiamond));
}

void AirDropPage::ColloctReward(int times, Credit credit)
{
    // The payout takes its amount now, not on landing. Only the wood's flight marks the crate as
    // spent; the gold's flight just pays.
    const auto payWoodAndClose = [self = Ref(this),
                                  pay = Payout(PropType::Wood, rewardInfos[1].RewardCount * times, credit)] {
        pay();
        self->hasLanded = true;
    };
    FlyEffectMgr& flights = *FlyEffectMgr::Instance();
    flights.FlyEffectToTopBar(PropType::Wood, leftItem->node->Child(0)->Position() + kBelowTheIcon, payWoodAndClose);
    flights.FlyEffectToTopBar(PropType::Gold, rightItem->node->Child(0)->Position() + kBelowTheIcon,
                              Payout(PropType::Gold, rewardInfos[0].RewardCount * times, credit));
    // Sent at once, without waiting for the flights to land.
    Game::uiMgr->PostNotification(PageType::HomePage, {UINotifyType::HomeHideAirDropBtn});
}
