/*
 * Compares a unit's skill before and after a level-up, side by side. The earlier skill is found by
 * taking one from the id, so the caller must pass the unit's row as it is after the level-up.
 */
#include "game/army/pages/SkillUpgradeDescPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvTweenTips.h"

REGISTER_COMPONENT(SkillUpgradeDescPage);

std::string SkillUpgradeDescPage::LevelText(const SkillCfg& skill)
{
    // An id of 1203 gives "Lv:3".
    return "Lv:" + ToText(skill.ID % 10);
}

void SkillUpgradeDescPage::Bind(Binder& bind)
{
    BIND_REQUIRED(textLeftDesc, textRightDesc, imgDownIcon, imgLeftIcon, imgRightIcon, textDownLevel, textLeftLevel,
                  textRightLevel, bhvTweenTips);
    BIND_HANDLERS(OnClickClose);
}

void SkillUpgradeDescPage::Show(const Args& datas)
{
    // The base class gets no arguments; the unit's row is read only here.
    BasePage::Show({});
    const int skillId = datas.Get<SoldiersCfg>(0).skillId;
    // Neighbouring levels have neighbouring ids: 1203 is compared with 1202. If either row is
    // missing, the error is logged and the texts and icons stay as they were.
    const SkillCfg* before = SkillCfgMgr::Instance().GetDataByID(skillId - 1);
    const SkillCfg* now = SkillCfgMgr::Instance().GetDataByID(skillId);
    if (before != nullptr && now != nullptr)
        ShowSkills(*before, *now);
    else
        Log::Error("SkillUpgradeDescPage 技能数据错误! cfg.skillId = " + ToText(skillId));
    // The opening motion is started here, as this page overrides ShowAction with an empty body.
    bhvTweenTips->ShowAction();
}

void SkillUpgradeDescPage::ShowSkills(const SkillCfg& before, const SkillCfg& now)
{
    textLeftDesc->SetText(Localization::Get(before.info));
    textRightDesc->SetText(Localization::Get(now.info));
    imgLeftIcon->SetSprite(ResMgr::GetSkillIcon(before.icon));
    imgDownIcon->SetSprite(imgLeftIcon->GetSprite());
    imgRightIcon->SetSprite(ResMgr::GetSkillIcon(now.icon));
    textLeftLevel->SetText(LevelText(before));
    textRightLevel->SetText(LevelText(now));
    textDownLevel->SetText(LevelText(now));
}

void SkillUpgradeDescPage::OnClickClose()
{
    // A tap on the dim mask may have closed it meanwhile.
    bhvTweenTips->HideAction([] { Game::uiMgr->Close(PageType::SkillUpgradeDescPage); });
}
