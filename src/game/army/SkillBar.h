#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

#include <memory>

// A form of the battle's controls in which a skill is chosen and then aimed. The battle page has buttons of its own;
// a screen that uses these initialises and ticks them.

class BattleUnit;
class Effect;
class Image;
class Routine;
class SkillBase;
class SoldiersIconItem;
class Text;
struct SkillCfg;

// A hero's skill, with the hero's health and the cool-down. Its second child is the face, which swells when selected.
class SkillItem : public Component {
public:
    using ItemCallback = Callback<Ref<SkillItem>>;

    void Bind(Binder& bind) override;

    void InitSlillItem(const SkillCfg* cfg, Ref<BattleUnit> owner, ItemCallback pressCall,
                       ItemCallback releaseSkillCallBack);
    void Tick(float dt);
    void ReleaseSkill(Vec2 pos);
    void RemoveSelf();
    // Marks the point for a moment.
    void ShowDragEffect(Vec2 pos);

    bool IsSelectState() const { return isSelectState; }
    void SetIsSelectState(bool isSelected);
    // Off once the hero has fallen.
    bool IsWork() const { return _isWork; }
    void SetIsWork(bool isWork);
    bool IsCanRelease() const;
    void SetIsCanRelease(bool canRelease);
    bool IsAutoRelease() const;
    // At the hero's own position by a tap; otherwise by a drag to the target.
    bool IsClickRelease() const { return _isClickRelease; }
    void SetIsClickRelease(bool isClickRelease) { _isClickRelease = isClickRelease; }
    bool IsSummonSoldiers() const { return _isSummonSoldiers; }
    int SkillId() const { return skillId; }
    const SkillCfg* GetSkillCfg() const { return skillCfg; }
    Ref<BattleUnit> OwnerUnit() const { return ownerUnit; }
    void SetDark(bool isDark);

private:
    Ref<SoldiersIconItem> iconItem;
    Ref<Image> imgHpProgress;
    // Its parent is all that shows the cool-down.
    Ref<Image> imgProgress;
    Ref<Node> tranLight;
    Ref<Node> tranSelectTag;
    Ref<Node> tranSelectTag1;
    Ref<Node> tranAutoReleaseMask;
    Ref<Node> tranDeadTag;

    const SkillCfg* skillCfg = nullptr;
    Ref<BattleUnit> ownerUnit;
    Ref<SkillBase> skill;
    int skillId = -1;
    float interval = 10;
    // Whether it spends charges, and how many it has.
    bool _isTotalCount = false;
    int totalCount = 0;
    bool _isSummonSoldiers = false;
    bool _isWork = false;
    bool isCanRelease = true;
    bool isSelectState = false;
    bool _isClickRelease = false;
    ItemCallback _pressCall;
    ItemCallback _releaseSkillCallBack;
};

// Takes the touches of the working SkillItem on its node.
class SkillItemHelper : public Component, public PointerListener {
public:
    void SetPressCallBack(SkillItem::ItemCallback pressCall) { _pressCall = std::move(pressCall); }
    // Marks where a dragged skill would land.
    void ShowDragEffect(Vec2 pos, bool isAuotHide);
    void RemoveDragEffect();

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;

private:
    void OnCreate() override { skillItem = Get<SkillItem>(); }
    Routine ReleaseAtDragEffect();
    Vec2 DragTarget() const;

    Ref<SkillItem> skillItem;
    SkillItem::ItemCallback _pressCall;
    Ref<Effect> _effectTargetDrag;
    bool _isCanReleaseSkill = false;
    bool isPositionValid = false;
};

// Gathers summon charges and, once it has been aimed, keeps spending them at that point.
class SummonSkillItem : public Component, public PointerListener {
public:
    SummonSkillItem();
    ~SummonSkillItem() override;

    void Bind(Binder& bind) override;

    void ResetItem();
    void Tick(float dt);
    void ReleaseSkill(Vec2 pos, bool isClickRelease);
    void ShowHand();
    void HideHand();
    void SetPressCallBack(SkillItem::ItemCallback callBack) { pressCallBack = std::move(callBack); }

    bool IsSelectState() const { return skillItem->IsSelectState(); }
    void SetIsSelectState(bool isSelected) { skillItem->SetIsSelectState(isSelected); }
    int TotalCount() const { return totalCount; }

    void OnPress(const PointerEvent& event) override;

private:
    void OnCreate() override { handTfInitPositon = handTf->LocalPosition(); }
    void AddCharge();
    void ShowCount();
    void ShowProgress();

    Ref<Image> imgMask;
    Ref<Text> textCount;
    Ref<Node> tranLight;
    // It holds the selected state.
    Ref<SkillItem> skillItem;
    Ref<Node> handTf;

    std::unique_ptr<SkillBase> skill;
    const SkillCfg* skillCfg = nullptr;
    SkillItem::ItemCallback pressCallBack;
    // The charges, and the seconds gathered toward the next.
    int totalCount = 0;
    float totalTime = 0;
    bool isAutoRelease = false;
    float autoTotalTime = 0;
    Vec2 lastReleasePos;
    bool isCanshowHand = true;
    Tween handMoveSeq;
    Vec2 handTfInitPositon;
};
