#pragma once

#include "game/ui/BasePage.h"

class BhvTweenTips;
class Image;
class Text;
struct SkillCfg;

// Tells that a level-up has made a unit's skill stronger. Shown with Args{the unit's SoldiersCfg}.
class SkillUpgradeDescPage : public BasePage {
public:
    // The last digit of a skill's id is its level.
    static std::string LevelText(const SkillCfg& skill);

    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void ShowAction() override {}

private:
    void ShowSkills(const SkillCfg& before, const SkillCfg& now);
    void OnClickClose();

    Ref<Text> textLeftDesc;
    Ref<Text> textRightDesc;
    Ref<Image> imgDownIcon;
    Ref<Image> imgLeftIcon;
    Ref<Image> imgRightIcon;
    Ref<Text> textDownLevel;
    Ref<Text> textLeftLevel;
    Ref<Text> textRightLevel;
    Ref<BhvTweenTips> bhvTweenTips;
};
