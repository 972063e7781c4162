/*
 * Presents a fight's outcome, losses and rewards, then pays the rewards and closes. Show records a
 * grant for each reward it has an item for, at the plain amount, before a card may double the
 * amounts in resultParam. The continue button and the video callback both lead to CollectRewards,
 * which reprices those grants to the final amounts and hands them over. touchMask is also the flag
 * for a collection in progress: Show clears it, and while it is enabled no second collection
 * starts.
 */
#include "game/army/pages/ResultPage.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/army/SoldiersIconItem.h"
#include "game/army/pages/ResultDetailInfo.h"
#include "game/battle/BattleMgr.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/frame/PropIcons.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"
#include "game/services/PlatformManager.h"
#include "game/ui/StateAnimator.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(ResultPage);

namespace {

constexpr int kLastGroupWithoutVideo = 2;
constexpr float kLightDegreesPerSecond = -50;
constexpr float kSkipSpeed = 10000;
constexpr float kLingerSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.1f;

// Fixes the grant at its final amount before handing it over, so the multiple counts whichever way
// it is paid. A reward of 50 that a card made 100 is repriced to 300 by a multiple of 3. Chips are
// received at once, while other types travel to the top bar with the grant as their payout; an
// amount of zero starts no flight.
void Pay(const RewardItem& item, int multiple, int grant)
{
    const int type = item.RewardType();
    const std::int64_t amount = multiple * item.RewardCount();
    Game::user->Reprice(grant, amount);
    if (type == PropType::SoldiersChip || type == PropType::HeroChip) {
        Game::user->Receive(grant);
    } else if (amount > 0) {
        FlyEffectMgr::Instance()->FlyEffectToTopBar(type, item.IconPostion(), Payout(grant));
    }
}

} // namespace

std::vector<Sprite> ResultPage::RewardIcons()
{
    // The list is empty when the icon set can't be had, so callers must not count on any entry.
    std::vector<Sprite> icons;
    if (const std::shared_ptr<const PropIcons> all = ResMgr::GetPropIcons()) {
        for (const std::vector<Sprite>* kind : {&all->imgs, &all->imgs1, &all->imgs2, &all->imgs3})
            icons.insert(icons.end(), kind->begin(), kind->end());
    }
    return icons;
}

void ResultPage::Bind(Binder& bind)
{
    BIND_REQUIRED(titleText, noDieTipText, tranLight, btnContinue, btnVideo, toggle, textMultiple, doubleCardText,
                  rewardItems, soldiersIconItems);
    BIND_REQUIRED(animator, resultDetailInfo, rootGroup, touchMask, imgVideoBtn, spBtn01, spBtn05);
    BIND_HANDLERS(OnClickContinue, OnClickVideo, OnClickMore, OnClickTouchEvent, OnClickedToggle);
}

void ResultPage::Init()
{
    BasePage::Init();
    // Taken once, before ResetBtnsShow ever moves the button's group, since that method derives
    // each later position from this one.
    initBtnContinuePos = btnContinue->node->Parent()->LocalPosition();
}

void ResultPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    resultParam = datas.Get<ResultParam>(0);
    // The grants must be made before ShowDoubleCard changes the amounts, as they stand for the
    // plain rewards. Their order and bound match the loop in CollectRewards, which finds each
    // grant by the reward's index.
    grants.clear();
    for (std::size_t i = 0; i < std::min(rewardItems.size(), resultParam.rewardInfos.size()); ++i) {
        const RewardInfo& reward = resultParam.rewardInfos[i];
        grants.push_back(Game::user->Owe(reward.RewardType, reward.RewardCount, reward.RewardId));
    }
    resultDetailInfo->node->SetActive(false);
    ShowOutcome();
    // The multiple is kept because the video callback needs it later; the label shows the same
    // number.
    nMultiple = resultParam.isPassStageGroup ? 3 : 2;
    textMultiple->SetText("x" + ToText(nMultiple));
    ShowDoubleCard();

    btnContinue->SetIsGray(false);
    // Comes after ShowDoubleCard, so that the items get the doubled amounts when a card is in use.
    Tools::BindToData(rewardItems, resultParam.rewardInfos, false);
    for (const Ref<RewardItem>& item : rewardItems) {
        if (item->node->IsActiveItself())
            item->SetIconType(PropIconType::Shop);
    }
    ShowLosses();

    touchMask->SetEnabled(false);
    rootGroup->SetAlpha(1);
    // Needs resultParam, which was set above, to choose the video button and its picture.
    ResetBtnsShow();
    Game::audioMgr->PlayBackgroundMusic(SoundDefine::musicHomeBackground);
}

void ResultPage::ShowOutcome()
{
    const bool isWin = resultParam.isWin;
    // The tip depends on fleeing alone, while the title asks for a win first. The tip's text is
    // set here, but ShowLosses decides whether it is seen.
    noDieTipText->SetKey(resultParam.isFlee ? "ResultPage_title_flee_Desc" : "ResultPage_1");
    titleText->SetKey(isWin                ? "ResultPage_title_victory"
                      : resultParam.isFlee ? "ResultPage_title_flee"
                                           : "ResultPage_title_fail");
    // Undoes the skip speed that a tap may have left from an earlier showing.
    animator->speed = 1;
    animator->Play(isWin ? "victory" : "fail");
    Game::audioMgr->PlaySound(isWin ? SoundDefine::soundWin : SoundDefine::soundLose);
}

void ResultPage::ShowDoubleCard()
{
    const int cards = Game::user->DoubleGoldCardCount();
    toggle->node->Parent()->SetActive(cards > 0);
    // Without cards the rewards stay plain, even if the user's doubling choice is still on.
    if (cards <= 0)
        return;
    doubleCardText->SetText(ToText(cards));
    toggle->SetOn(Game::user->IsDoubleGold());
    if (toggle->IsOn())
        DoubleRewards(true);
}

// Changes the amounts in place, so halving is only right after a doubling: 7 becomes 14 and then 7
// again, but halving a plain 7 would leave 3. Show starts from fresh amounts.
void ResultPage::DoubleRewards(bool isDoubled)
{
    for (RewardInfo& reward : resultParam.rewardInfos)
        reward.RewardCount = isDoubled ? reward.RewardCount * 2 : reward.RewardCount / 2;
}

void ResultPage::ShowLosses()
{
    const std::vector<SoliderData> losses = Game::battleMgr->GetMyBattleSoliderDamageInfo();
    Tools::BindToData(soldiersIconItems, losses);
    // Only the first entry is looked at: a count of zero there is taken to mean that nobody was
    // lost.
    noDieTipText->node->SetActive(losses.empty() || losses.front().count == 0);
    resultDetailInfo->UpdateItems(resultDetailInfo->mySoldiersIconItems, losses);
    resultDetailInfo->UpdateItems(resultDetailInfo->otherSoliderIconItems,
                                  Game::battleMgr->GetOtherBattleSoliderDamageInfo());
}

void ResultPage::ResetBtnsShow()
{
    const bool offersVideo = resultParam.isWin && Global::curPassStageGroup > kLastGroupWithoutVideo;
    btnVideo->node->SetActive(offersVideo);
    imgVideoBtn->SetSprite(resultParam.isPassStageGroup ? spBtn05 : spBtn01);
    // With no video button beside it, the continue group moves to x = 0; otherwise it returns to
    // its stored place. A win at stage group 2 offers no video, at group 3 it does.
    btnContinue->node->Parent()->SetLocalPosition({offersVideo ? initBtnContinuePos.x : 0, initBtnContinuePos.y});
}

void ResultPage::Hide()
{
    BasePage::Hide();
    // The caller's callback runs after the base class has hidden the page.
    resultParam.onClose.CallOnce();
}

void ResultPage::Update()
{
    // Scaling by the frame time keeps the speed even: a frame of 0.02 s turns the light by -1
    // degree.
    tranLight->Rotate(kLightDegreesPerSecond * Time::Delta());
}

void ResultPage::CollectRewards(int multiple)
{
    // Stops a second payment, for example when a video ends after the continue button was already
    // used.
    if (touchMask->IsEnabled())
        return;
    // One card is spent per collection, however many rewards it doubled.
    if (Game::user->IsDoubleGold() && Game::user->DoubleGoldCardCount() > 0)
        Game::user->SetDoubleGoldCardCount(Game::user->DoubleGoldCardCount() - 1);
    for (std::size_t i = 0; i < std::min(rewardItems.size(), resultParam.rewardInfos.size()); ++i)
        Pay(*rewardItems[i], multiple, grants.at(i));

    // Stays on through the 1.5 s wait and the 0.1 s fade, and is only lifted once the page has
    // been closed.
    touchMask->SetEnabled(true);
    Tweens::ToAlpha(rootGroup, 0, kFadeOutSeconds).SetDelay(kLingerSeconds).OnDone([this] {
        Game::uiMgr->Close(PageType::ResultPage);
        touchMask->SetEnabled(false);
    });
}

void ResultPage::OnClickContinue()
{
    btnContinue->SetIsGray(true);
    CollectRewards(1);
}

void ResultPage::OnClickVideo()
{
    // The Ref keeps the page alive until the video's callback has run.
    Game::platMgr->ShowVideoAd("ResultPagex3", [self = Ref(this)](int) { self->CollectRewards(self->nMultiple); });
}

void ResultPage::OnClickMore()
{
    resultDetailInfo->node->SetActive(!resultDetailInfo->node->IsActiveItself());
}

void ResultPage::OnClickTouchEvent()
{
    // The animation isn't stopped but rushed to its end, so it still finishes in its last state.
    animator->speed = kSkipSpeed;
}

void ResultPage::OnClickedToggle()
{
    // Saves the choice, changes the amounts, then binds the items again, because payment reads the
    // counts from the items. The grants keep their plain amounts until Pay reprices them.
    Game::user->SetIsDoubleGold(toggle->IsOn());
    DoubleRewards(toggle->IsOn());
    Tools::BindToData(rewardItems, resultParam.rewardInfos, true);
}
