#pragma once

#include "game/rules/BattleUnitType.h"
#include "game/ui/BasePage.h"

class ButtonExpand;
class Image;
class NoteTips;
class SoldiersUpdradeItem;
class Text;
struct SkillCfg;
struct SoldiersCfg;

// One unit's figures and skill. The player's own kinds are levelled up here, and the first look at any kind pays.
// Shown with Args{unit id}, or with Args{unit id, the name of a message to post when its close button is tapped}.
class SoldiersInfoPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void HideAction(Action callBack) override { callBack(); }

private:
    static constexpr int rewardDiamond = 2;
    static constexpr int kNoSummon = -1;

    void ShowAsEnemy();
    void ShowAsOwnKind(bool isOwned);
    void ChangeWarState(bool isOwned);
    void ResetStatus(bool showEffect);
    void UpdateInfoValus(bool showEffect);
    std::string KindText() const;
    void SetSkillInfo();
    void ShowSkill(const SkillCfg& skill);
    void ShowTrait();
    void CheckShowUpgradeEffect();
    void CheckShowSkillUpgradeDescPage();

    void OnClickUpgrade();
    void OnClickReward();
    void OnClickSkillInfo();
    void OnClickClose();

    Ref<SoldiersUpdradeItem> item;
    // Its children are the rows of figures.
    Ref<Node> tranInfo;
    Ref<Node> tranExp;
    Ref<Image> imgExpBar;
    Ref<Text> textLevel;
    Ref<Text> textName;
    Ref<Text> textMedal;
    Ref<ButtonExpand> btnExpUpgrade;
    Ref<Node> tranNotOwn;
    Ref<Node> tranEnemyDesc;
    Ref<Text> textEnemyDesc;
    Ref<Node> tranBtnReward;
    Ref<Text> textDiamond;
    Ref<Node> tranEffect;
    Ref<Node> tranEffectBomb;
    Ref<Image> imgSkillIcon;
    Ref<Text> textSkillName;
    Ref<Text> textSkillDesc;
    Ref<Text> textSkillLevel;
    Ref<Text> textSkillType;
    Ref<Node> tranBtnSkillInfo;
    Ref<NoteTips> noteTips;
    Ref<Node> tranOnBattleFieldTag;
    Ref<Node> tranBtnUp;
    Ref<Node> tranBtnDown;

    int id = 0;
    const SoldiersCfg* cfg = nullptr;
    int skillSommonSoldiersId = kNoSummon;
    std::string strEnterEvent;
    BattleUnitType unitType = BattleUnitType::None;
};
