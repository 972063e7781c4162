/*
 * Two kinds of battle button are run here: one for a unit's own skill, and one that saves up
 * summon charges. The first reads health and cool-down from its owner in Tick, while a helper
 * component on the same node turns touches into ReleaseSkill, by a tap or at the end of a drag.
 * The second counts time itself and, once it has been released at a point, goes on spending
 * charges there. Both report a press through a callback and do not select themselves.
 */
#include "game/army/SkillBar.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/skills/SkillBase.h"
#include "game/battle/skills/SkillFactory.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/fx/EffectManager.h"
#include "game/map/IslandManager.h"
#include "game/rules/GlobalScreens.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvIdleTweens.h"

REGISTER_COMPONENT(SkillItem);
REGISTER_COMPONENT(SkillItemHelper);
REGISTER_COMPONENT(SummonSkillItem);

namespace {

constexpr int kSummonSkillId = 3;
// The kinds of skill that put a unit down, which must land on an island.
constexpr int kThrownSummonKind = 18;
constexpr int kDroppedSummonKind = 20;

constexpr float kFaceScale = 1.2f;
constexpr float kSelectedFaceScale = 1.5f;
constexpr float kDragMarkSeconds = 0.2f;

constexpr float kAutoSummonSeconds = 1;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr int kLastGroupWithHand = 2;

} // namespace

void SkillItem::Bind(Binder& bind)
{
    BIND_REQUIRED(iconItem, imgHpProgress, imgProgress, tranLight, tranSelectTag, tranSelectTag1, tranAutoReleaseMask,
                  tranDeadTag);
}

void SkillItem::InitSlillItem(const SkillCfg* cfg, Ref<BattleUnit> owner, ItemCallback pressCall,
                              ItemCallback releaseSkillCallBack)
{
    // The callbacks are stored even without a cfg, while the rest then keeps its earlier values.
    // They must be in place before SetIsWork, which hands _pressCall to the helper.
    skillCfg = cfg;
    _pressCall = std::move(pressCall);
    _releaseSkillCallBack = std::move(releaseSkillCallBack);
    if (cfg == nullptr)
        return;
    ownerUnit = owner;
    skill = owner ? owner->Skill() : nullptr;
    skillId = cfg->ID;
    interval = cfg->triggerData;
    _isTotalCount = _isSummonSoldiers = skillId == kSummonSkillId;
    imgProgress->SetFillClockwise(_isSummonSoldiers);

    tranAutoReleaseMask->SetActive(IsAutoRelease());
    imgProgress->node->Parent()->SetActive(!IsAutoRelease());
    _isClickRelease = true;
    SetIsSelectState(false);
    // A summon item is not set to work here, so it gets no SkillItemHelper, and Tick returns at
    // once until SetIsWork(true) is called from elsewhere.
    if (!_isSummonSoldiers)
        SetIsWork(true);
    SetIsCanRelease(false);
    if (owner)
        iconItem->InitSoldiersIconItem(owner->id);
    // SetIsWork(true) leaves this tag as it is, so an item used again after its hero fell needs it
    // cleared here.
    tranDeadTag->SetActive(false);
}

bool SkillItem::IsAutoRelease() const
{
    return skillCfg == nullptr || skillCfg->triggerType != SkillTriggerType::HandOperation;
}

void SkillItem::SetIsSelectState(bool isSelected)
{
    isSelectState = isSelected;
    node->Child(1)->SetScale(isSelected ? kSelectedFaceScale : kFaceScale);
    tranSelectTag->SetActive(isSelected);
    tranSelectTag1->SetActive(isSelected);
    if (isSelected)
        tranLight->SetActive(false);
}

void SkillItem::SetIsWork(bool isWork)
{
    _isWork = isWork;
    SetDark(!isWork);
    const auto helper = Get<SkillItemHelper>();
    if (isWork) {
        (helper ? helper : node->Add<SkillItemHelper>())->SetPressCallBack(_pressCall);
        return;
    }
    imgHpProgress->SetFillAmount(0);
    imgProgress->SetFillAmount(0);
    tranLight->SetActive(false);
    tranDeadTag->SetActive(true);
    tranAutoReleaseMask->SetActive(false);
    SetIsSelectState(false);
    // The helper holds the drag marker, so it must give it back before it is destroyed.
    if (helper) {
        helper->RemoveDragEffect();
        helper->DestroyComponent();
    }
}

bool SkillItem::IsCanRelease() const
{
    // A summon needs no skill object. Any other item needs one, and it must not be in the middle
    // of a release, even if the cool-down flag is already set.
    return isCanRelease && (_isSummonSoldiers || (skill && !skill->IsInReleaseState));
}

void SkillItem::SetIsCanRelease(bool canRelease)
{
    isCanRelease = canRelease;
    tranLight->SetActive(!isSelectState && IsCanRelease());
}

void SkillItem::SetDark(bool isDark)
{
    Global::ChangeImagesMaterial(node, isDark ? Game::gameMgr->uiGray : Material::Default);
}

void SkillItem::Tick(float /*dt*/)
{
    if (!_isWork || !ownerUnit)
        return;
    imgHpProgress->SetFillAmount(Math::Fraction(ownerUnit->GetHp(), static_cast<float>(ownerUnit->cfg->hp)));
    if (IsAutoRelease() || !skill)
        return;
    // At 0.75 ready the fill is 0.25 and the cool-down is shown; at 1 it is hidden and the skill
    // can be released. This rewrites isCanRelease on each working tick, so a value set from
    // outside lasts only until the next one.
    const float ready = skill->CdPercent();
    imgProgress->SetFillAmount(1 - ready);
    imgProgress->node->Parent()->SetActive(ready < 1);
    SetIsCanRelease(ready == 1);
}

void SkillItem::ReleaseSkill(Vec2 pos)
{
    if (_isTotalCount)
        --totalCount;
    SetIsCanRelease(false);
    // An owner is required here. A hero's skill that passed IsCanRelease has one, because
    // InitSlillItem takes the skill from the owner.
    ownerUnit->ReleaseSkill(pos);
    // The callback runs before the selection is cleared, so it still sees this item's selected
    // state.
    _releaseSkillCallBack(this);
    SetIsSelectState(false);
    AnalyticsMgr::LogEvent("hand_release_skill", "id", skillId);
}

void SkillItem::RemoveSelf()
{
    // Stopping work first returns the drag marker to EffectManager, which destroying the node
    // alone would not do here.
    SetIsWork(false);
    node->Destroy();
}

void SkillItem::ShowDragEffect(Vec2 pos)
{
    if (const auto helper = Get<SkillItemHelper>())
        helper->ShowDragEffect(pos, true);
}

void SkillItemHelper::OnPress(const PointerEvent&)
{
    if (skillItem->IsAutoRelease()) {
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_12"));
    } else if (skillItem->IsCanRelease()) {
        _pressCall(skillItem);
        // Only a press that found the skill ready arms a drag release, so a drag begun during the
        // cool-down releases nothing.
        _isCanReleaseSkill = true;
    }
}

void SkillItemHelper::OnTap(const PointerEvent&)
{
    if (!skillItem->IsClickRelease() || !skillItem->IsCanRelease())
        return;
    skillItem->ReleaseSkill(skillItem->OwnerUnit()->Position());
    _isCanReleaseSkill = false;
}

void SkillItemHelper::OnRelease(const PointerEvent&)
{
    if (!skillItem->IsClickRelease())
        ReleaseAtDragEffect().Start(this);
}

// It waits for the frame's last aim.
Routine SkillItemHelper::ReleaseAtDragEffect()
{
    co_await Wait::EndOfFrame();
    // The release needs a press that armed it, a marker still held, and a last aim that
    // IsValidSkillPosition accepted. The marker goes only afterwards, since DragTarget reads its
    // position.
    if (_isCanReleaseSkill && isPositionValid && _effectTargetDrag) {
        skillItem->ReleaseSkill(DragTarget());
        _isCanReleaseSkill = false;
    } else {
        Log::Debug("禁止释放技能");
    }
    RemoveDragEffect();
}

Vec2 SkillItemHelper::DragTarget() const
{
    // The two summoning kinds pass the aim through GetBoundPosition, together with the owner's
    // position; other kinds use the raw aim.
    const Vec2 aim = _effectTargetDrag->node->Position();
    const int kind = skillItem->GetSkillCfg()->type;
    if (kind == kThrownSummonKind || kind == kDroppedSummonKind)
        return Game::islandMgr->GetBoundPosition(skillItem->OwnerUnit()->Position(), aim);
    return aim;
}

void SkillItemHelper::ShowDragEffect(Vec2 pos, bool isAuotHide)
{
    // A marker is fetched only in drag mode and then reused for each new aim. In tap mode there is
    // none, so the call ends below and isPositionValid keeps its value.
    if (!skillItem->IsClickRelease() && !_effectTargetDrag)
        _effectTargetDrag = EffectManager::GetEffect("skillEffectDrag");
    if (!_effectTargetDrag)
        return;
    _effectTargetDrag->node->SetActive(true);
    _effectTargetDrag->node->SetPosition(pos);
    isPositionValid = Game::battleMgr->IsValidSkillPosition(pos);
    if (isAuotHide)
        Tools::DelayTime(this, kDragMarkSeconds, [this] { RemoveDragEffect(); });
}

void SkillItemHelper::RemoveDragEffect()
{
    if (_effectTargetDrag)
        EffectManager::Recycle(std::exchange(_effectTargetDrag, nullptr));
}

// Both are defined here because the unique_ptr member needs the full SkillBase type, which the
// header only declares.
SummonSkillItem::SummonSkillItem() = default;
SummonSkillItem::~SummonSkillItem() = default;

void SummonSkillItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgMask, textCount, tranLight, skillItem, handTf);
}

void SummonSkillItem::ResetItem()
{
    // The skill is made once and kept across resets. skillCfg must be set before ShowProgress,
    // which divides the time by its triggerData.
    if (!skill) {
        skill = SkillFactory::CreateSkill(kSummonSkillId);
        skillCfg = skill->GetSkillCfg();
    }
    HideHand();
    totalCount = 0;
    totalTime = 0;
    isCanshowHand = true;
    lastReleasePos = {};
    isAutoRelease = false;
    tranLight->SetActive(false);
    ShowCount();
    ShowProgress();
}

void SummonSkillItem::Tick(float dt)
{
    if (!Game::battleMgr->IsDoorBroken() || Game::battleMgr->IsPaused())
        return;
    totalTime += dt;
    ShowProgress();
    if (totalTime >= skillCfg->triggerData) {
        // The remainder is kept: with a 10 second charge, 10.02 leaves 0.02 toward the next. One
        // tick adds one charge at most.
        totalTime -= skillCfg->triggerData;
        AddCharge();
    }
    if (!isAutoRelease)
        return;
    autoTotalTime += dt;
    // The timer runs on while there are no charges. If it stands at 4 when AddCharge raises the
    // count to 1, that charge is spent in the same tick, and the next must wait a full second.
    if (autoTotalTime >= kAutoSummonSeconds && totalCount > 0) {
        ReleaseSkill(lastReleasePos, false);
        autoTotalTime = 0;
    }
}

void SummonSkillItem::AddCharge()
{
    ++totalCount;
    ShowCount();
    tranLight->SetActive(!IsSelectState());
    // The hint waits for a second unspent charge and comes at most once per reset, since both
    // ShowHand and OnPress clear isCanshowHand.
    if (isCanshowHand && Game::user->StageGroup() <= kLastGroupWithHand && totalCount > 1)
        ShowHand();
}

void SummonSkillItem::ReleaseSkill(Vec2 pos, bool /*isClickRelease*/)
{
    // The point is stored before the count is checked, so aiming with no charges still starts
    // automatic summoning there.
    lastReleasePos = pos;
    isAutoRelease = true;
    if (totalCount <= 0)
        return;
    Tweens::Sequence(this)
        .Then(Tweens::ToScale(textCount->node, kPulseScale, kPulseSeconds))
        .Then(Tweens::ToScale(textCount->node, 1, kPulseSeconds))
        .ThenCall([this] { ShowCount(); });
    // The count drops at once, but the text normally follows when the pulse ends, 0.4 seconds
    // later. ShowCount reads the count at that moment, so it also includes charges gained
    // meanwhile.
    --totalCount;
    tranLight->SetActive(false);
    skill->SetTargetPos(pos);
    skill->ReleaseSkill({});
}

void SummonSkillItem::ShowHand()
{
    isCanshowHand = false;
    handTf->SetActive(true);
    // The hand goes back to its starting place so that the new loop does not begin wherever an
    // earlier one stopped.
    handTf->SetLocalPosition(handTfInitPositon);
    handMoveSeq.Kill();
    handMoveSeq = TapForever(handTf);
}

void SummonSkillItem::HideHand()
{
    handMoveSeq.Kill();
    handTf->SetActive(false);
}

void SummonSkillItem::OnPress(const PointerEvent&)
{
    pressCallBack(skillItem);
    // A press spends nothing itself, but it holds off the next automatic summon for a full second.
    autoTotalTime = 0;
    isCanshowHand = false;
    if (!handTf->IsActiveItself()) {
        Game::islandMgr->SetIsShowSummonSkillHand(false);
        return;
    }
    HideHand();
    Game::uiMgr->PostNotification(PageType::BattlePage, {UINotifyType::BattlePageShowSummonHand});
}

void SummonSkillItem::ShowCount()
{
    textCount->SetText(ToText(totalCount));
}

void SummonSkillItem::ShowProgress()
{
    imgMask->SetFillAmount(1 - Math::Fraction(totalTime, skillCfg->triggerData));
}
