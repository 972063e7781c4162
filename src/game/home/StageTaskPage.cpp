/*
 * Drives the task scroll through one of two tween chains, which Show picks by param.isCollect once
 * Fill has put the task's data on it. The reading chain unrolls the paper, shakes it, reveals the
 * details and later flies the roll into the task button. The collecting chain strikes out the
 * goal, stamps the paper, sends off the rewards and dissolves a picture of the content. Steps hand
 * over to one another in OnDone and ThenCall, and StopAllTweens stops the tweens that went through
 * Keep. isCanClick lets closing start once, while isShowNormalEffecting turns a close click into a
 * skip.
 */
#include "game/home/StageTaskPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/guide/GuideMgr.h"
#include "game/rules/Tools.h"
#include "game/ui/ScreenCapture.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(StageTaskPage);

namespace {

constexpr float kPaperWidth = 763;
constexpr float kUnrollSeconds = 0.5f;
constexpr float kRollUpSeconds = 0.6f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kFadeInSeconds = 1;
// Counted from RevealDetails, so the buttons begin to appear 2.6 s into the reading chain: 0.5 to
// unroll, 0.5 of shaking, then 1.6.
constexpr float kButtonsDelay = 1.6f;
constexpr float kHalfBlinkSeconds = 0.5f;
constexpr float kFlySeconds = 0.3f;
constexpr float kFlownScale = 0.2f;
constexpr float kRaisedStampScale = 5;
constexpr float kDriedStampAlpha = 0.66f;
constexpr float kDissolveDelay = 0.1f;
constexpr float kDissolveSeconds = 1.5f;

Ref<CanvasGroup> GroupOf(const Ref<Node>& node)
{
    return node->Get<CanvasGroup>();
}

void SetAlphas(std::initializer_list<Ref<Node>> nodes, float alpha)
{
    for (const Ref<Node>& node : nodes)
        GroupOf(node)->SetAlpha(alpha);
}

// Fill and OweRewards both build their lists here, so a reward's index on the page matches that of
// its grant. Amounts of zero or less are dropped, which moves the later ones up: gold 100, wood 0
// and diamond 5 give gold at 0 and diamond at 1.
std::vector<RewardInfo> RewardsOf(const TaskCfg& task)
{
    std::vector<RewardInfo> rewards{
        {PropType::Gold, task.gold}, {PropType::Wood, task.wood}, {PropType::Diamond, task.diamond}};
    std::erase_if(rewards, [](const RewardInfo& reward) { return reward.RewardCount <= 0; });
    return rewards;
}

} // namespace

std::vector<int> StageTaskPage::OweRewards(int group)
{
    // Stays empty for a group without a task row.
    std::vector<int> grants;
    if (const TaskCfg* task = TaskCfgMgr::Instance().GetDataByID(group)) {
        for (const RewardInfo& reward : RewardsOf(*task))
            grants.push_back(Game::user->Owe(reward.RewardType, reward.RewardCount));
    }
    return grants;
}

StageTaskPage::StageTaskPage() : colorGray(Utils::HexToColor("787878")), colorNormal(Utils::HexToColor("0F4503")) {}

void StageTaskPage::Bind(Binder& bind)
{
    BIND_REQUIRED(contentTf, iconImg, captureImage, titleText, desText, desText1, okBtnGo, collectBtnGo, closeBtn);
    BIND_REQUIRED(rewardItems, rectScroll, tranRewardBg, tranScrollRoot, rectScrollMask, tranPassTag, taskBtn,
                  tranTagFinish, tranTagLine);
    BIND_HANDLERS(OnClickClose, OnCollectClicked, OnClickBackMask);
}

void StageTaskPage::Show(const Args& datas)
{
    param = datas.Get<Param>(0);
    okBtnGo->SetActive(!param.isCollect);
    collectBtnGo->SetActive(param.isCollect);
    actionBtn = param.isCollect ? collectBtnGo : okBtnGo;

    const TaskCfg* task = TaskCfgMgr::Instance().GetDataByID(param.id);
    if (task == nullptr) {
        Log::Error("Task 配置错误 id=>" + ToText(param.id));
        CloseUnseen();
        return;
    }
    BasePage::Show({});
    Fill(*task);
    isShowNormalEffecting = false;
    // Reading can be closed from the start, while collecting has to wait until Stamp has faded the
    // button in.
    isCanClick = !param.isCollect;
    if (param.isCollect)
        ShowScrollRewardEffect();
    else
        ShowScrollNoramlEffect();
}

// A frame later, because the dialog is put on the stack only after its Show.
void StageTaskPage::CloseUnseen()
{
    Tweens::Delay(this, 0, [] { Game::uiMgr->Close(PageType::StageTaskPage); }).SetClock(TweenClock::Frame);
}

void StageTaskPage::Hide()
{
    StopAllTweens();
    BasePage::Hide();
    // Taken out of param before it runs, so a second Hide can't run the same callback again.
    std::exchange(param.onClose, {})();
}

void StageTaskPage::Fill(const TaskCfg& task)
{
    // Undoes what an earlier run may leave behind: ShowDissolve switches the content off,
    // StrikeOutGoal greys the goal, and the marks and the captured picture stay on.
    contentTf->SetActive(true);
    iconImg->SetSprite(ResMgr::GetTaskIcon(task.icon));
    iconImg->SetNativeSize();
    titleText->SetText(Localization::Get(task.title));
    desText->SetText(Localization::Get(task.info));
    desText1->SetColor(colorNormal);
    Tools::BindToData(rewardItems, RewardsOf(task), false);
    for (const Ref<Node>& part : {tranTagLine, tranTagFinish, tranPassTag, captureImage->node})
        part->SetActive(false);
}

void StageTaskPage::OnClickBackMask()
{
    if (isCanClick && !GuideMgr::IsOnGuide())
        OnClickClose();
}

void StageTaskPage::OnClickClose()
{
    // A click during the reading chain only jumps to its end; the next one rolls the paper up. In
    // collect mode closing goes the way of the collect button, so the rewards are sent off either
    // way.
    if (isShowNormalEffecting)
        ShowNoramlEffectFinish();
    else if (param.isCollect)
        OnCollectClicked();
    else if (std::exchange(isCanClick, false))
        HideScrollNoramlEffect();
}

void StageTaskPage::OnCollectClicked()
{
    // Clearing the flag within the test keeps a double click from sending the rewards twice.
    if (std::exchange(isCanClick, false))
        HideScrollRewardEffect();
}

// ---- Reading the task

void StageTaskPage::ShowScrollNoramlEffect()
{
    StopAllTweens();
    isShowNormalEffecting = true;
    SetAlphas({titleText->node, desText->node}, 1);
    SetAlphas({iconImg->node, desText1->node, tranRewardBg, actionBtn, closeBtn}, 0);
    closeBtn->SetActive(true);
    rectScroll->SetScale(1);
    SetScrollValue(0);
    Keep(Tweens::Delay(this, 0.2f, [this] { PopIcon(); }));
    RollTo(kPaperWidth, kUnrollSeconds).OnDone([this] { ShakeScroll(); });
}

void StageTaskPage::PopIcon()
{
    const Ref<Node> icon = iconImg->node;
    FadeAction(icon, 0.25f, kFadeInSeconds);
    icon->SetScale(0.1f);
    // Not passed to Keep, so a skip doesn't stop it and the icon still reaches its final scale of
    // 1 after 0.8 s.
    Tweens::Sequence(this).Then(Tweens::ToScale(icon, 1.2f, 0.5f)).Then(Tweens::ToScale(icon, 1, 0.3f));
}

void StageTaskPage::ShakeScroll()
{
    Keep(Tweens::TremblePosition(tranScrollRoot, kShakeSeconds, {.strength = 10}));
    Keep(Tweens::TrembleRotation(tranScrollRoot, kShakeSeconds, {.strength = 1}));
    Keep(Tweens::TrembleScale(tranScrollRoot, kShakeSeconds, {.strength = 0.05f})).OnDone([this] { RevealDetails(); });
}

void StageTaskPage::RevealDetails()
{
    FadeAction(desText1->node, 0, kFadeInSeconds, [this] { BlinkGoal(); });
    FadeAction(tranRewardBg, 0, kFadeInSeconds);
    FadeAction(closeBtn, kButtonsDelay, kFadeInSeconds);
    // This fade ends last, 3.6 s after the chain began, so the flag falls here. The goal's fade
    // and blink take 2 s of the 2.6 s since RevealDetails.
    FadeAction(actionBtn, kButtonsDelay, kFadeInSeconds, [this] { isShowNormalEffecting = false; });
}

void StageTaskPage::BlinkGoal()
{
    Keep(Tweens::Sequence(this))
        .Then(Tweens::ToColor(desText1, Color::White(), kHalfBlinkSeconds))
        .Then(Tweens::ToColor(desText1, colorNormal, kHalfBlinkSeconds));
}

void StageTaskPage::ShowNoramlEffectFinish()
{
    // The running tweens have to go first, or they would keep changing the values set below, which
    // are the ones they were heading for.
    StopAllTweens();
    isShowNormalEffecting = false;
    SetAlphas({iconImg->node, titleText->node, desText->node, desText1->node, tranRewardBg, actionBtn, closeBtn}, 1);
    desText1->SetColor(colorNormal);
    closeBtn->SetActive(true);
    rectScroll->SetScale(1);
    SetScrollValue(kPaperWidth);
}

void StageTaskPage::HideScrollNoramlEffect()
{
    StopAllTweens();
    SetScrollValue(kPaperWidth);
    RollTo(0, kRollUpSeconds).OnDone([this] { FlyIntoTaskButton(); });
    Keep(Tweens::ToAlpha(GroupOf(iconImg->node), 0, 0.1f)).SetDelay(0.55f);
}

void StageTaskPage::FlyIntoTaskButton()
{
    // Leaves the roll small and away from its place; the next run puts that right with SetScale(1)
    // and SetScrollValue.
    Keep(Tweens::ToScale(rectScroll, kFlownScale, kFlySeconds));
    Keep(Tweens::ToPosition(rectScroll, taskBtn->Position(), kFlySeconds)).OnDone([] {
        Game::uiMgr->Close(PageType::StageTaskPage);
        Game::uiMgr->PostNotification(PageType::HomePage, {UINotifyType::HomeTaskAction});
    });
}

// ---- Collecting its reward

void StageTaskPage::ShowScrollRewardEffect()
{
    StopAllTweens();
    SetScrollValue(kPaperWidth);
    rectScroll->SetScale(1);
    SetAlphas({iconImg->node, titleText->node, desText->node, desText1->node, tranRewardBg}, 1);
    SetAlphas({collectBtnGo}, 0);
    closeBtn->SetActive(false);
    collectBtnGo->SetActive(false);

    FadeAction(contentTf, 0, 0.3f);
    contentTf->SetScale(0.6f);
    // Popping in takes 0.5 s and the rest 0.6 s, so the goal is struck out at 1.1 s. The stamp
    // lands at 1.2 s, and the button, delayed by 0.3 s and faded over 0.5 s, accepts a click at 2
    // s.
    Keep(Tweens::Sequence(this))
        .Then(Tweens::ToScale(contentTf, 1.1f, 0.3f))
        .Then(Tweens::ToScale(contentTf, 1, 0.2f))
        .ThenWait(0.6f)
        .ThenCall([this] {
            StrikeOutGoal();
            Stamp();
        });
}

void StageTaskPage::StrikeOutGoal()
{
    tranTagFinish->SetScale(0);
    tranTagFinish->SetActive(true);
    Keep(Tweens::ToScale(tranTagFinish, 1, 0.1f));
    tranTagLine->SetActive(true);
    desText1->SetColor(colorGray);
}

// While it comes down, the stamp is larger than the paper, and so stays outside the paper's mask.
void StageTaskPage::Stamp()
{
    const Ref<Image> ink = tranPassTag->Get<Image>();
    // An earlier run leaves the stamp inside the mask and faded to 0.66, so its parent and its
    // colour are set afresh.
    tranPassTag->SetParent(contentTf);
    tranPassTag->SetActive(true);
    tranPassTag->SetScale(kRaisedStampScale);
    ink->SetColor(Color::White());
    Keep(Tweens::Sequence(this))
        .Then(Tweens::ToScale(tranPassTag, 1, 0.1f))
        .ThenCall([this] {
            Game::audioMgr->PlaySound(SoundDefine::soundStageGroupFinish);
            collectBtnGo->SetActive(true);
            FadeAction(collectBtnGo, 0.3f, 0.5f, [this] { isCanClick = true; });
        })
        .ThenWait(0.5f)
        .ThenCall([this] { tranPassTag->SetParent(rectScrollMask); })
        .Then(Tweens::ToAlpha(ink, kDriedStampAlpha, 1));
}

void StageTaskPage::HideScrollRewardEffect()
{
    // The page that collects holds a grant for each reward that it shows, in their order, as OweRewards made them.
    for (std::size_t i = 0; i < param.grants.size() && i < rewardItems.size(); ++i) {
        const Ref<RewardItem>& item = rewardItems[i];
        FlyEffectMgr::Instance()->FlyEffectToTopBar(item->RewardType(), item->IconPostion(), Payout(param.grants[i]));
    }
    collectBtnGo->SetActive(false);
    // The dialog closes 1.6 s after the click: 0.1 s of waiting, then the 1.5 s of the dissolve,
    // which starts between the two waits.
    Tweens::Sequence(this)
        .ThenWait(kDissolveDelay)
        .ThenCall([this] { ShowDissolve(); })
        .ThenWait(kDissolveSeconds)
        .ThenCall([] { Game::uiMgr->Close(PageType::StageTaskPage); });
}

void StageTaskPage::ShowDissolve()
{
    captureImage->node->SetActive(true);
    // The content has to be active while it is captured, so it is switched off only afterwards.
    captureImage->SetSprite(ScreenCapture::CaptureToRT(contentTf, captureImage->GetSprite()));
    contentTf->SetActive(false);

    const auto show = [image = captureImage](float progress) { image->materialSettings.dissolve = progress; };
    const auto whole = [] { return 0.0f; };
    // Applied at once, because an earlier dissolve leaves the value at 1.
    show(whole());
    Keep(Tweens::Value(this, whole, show, 1, kDissolveSeconds)).SetEasing(Ease::Linear);
}

// ---- What both share

void StageTaskPage::SetScrollValue(float width)
{
    // RollTo reads its starting width back from here. At 763 the whole paper shows and the roll
    // stands at x 763; at 0 the scroll is closed.
    scollValue = width;
    rectScrollMask->SetWidth(width);
    rectScroll->SetLocalPosition({width, 0});
}

Tween StageTaskPage::RollTo(float width, float seconds)
{
    const auto get = [this] { return scollValue; };
    const auto set = [this](float value) { SetScrollValue(value); };
    return Keep(Tweens::Value(this, get, set, width, seconds)).SetEasing(Ease::InCubic);
}

void StageTaskPage::FadeAction(Ref<Node> target, float delay, float seconds, Action onShown)
{
    // Set now and not after the delay, so the target is hidden while it waits.
    GroupOf(target)->SetAlpha(0);
    Keep(Tweens::ToAlpha(GroupOf(target), 1, seconds)).SetDelay(delay).OnDone(std::move(onShown));
}

void StageTaskPage::StopAllTweens()
{
    // The member is emptied before the loop, which then runs over a detached list. Finished tweens
    // also stay listed until this call.
    for (const Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
    // A shake that is cut short would leave the scroll askew for good.
    tranScrollRoot->SetLocalPosition({});
    tranScrollRoot->SetLocalRotation(0);
    tranScrollRoot->SetScale(1);
}
