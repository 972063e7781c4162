/*
 * Runs the dialogs about one building: its figures, what its next level unlocks, the price of an
 * upgrade and what the upgrade requires. Each derived Show calls its base first, because
 * BuildingPage::Show unpacks the parameter and finds the configuration row that the later steps
 * read. The player's answer travels in isClickUpgrade, which starts as false, turns true when an
 * affordable upgrade is confirmed, and goes to the opener's callback on Hide.
 */
#include "game/city/pages/BuildingPages.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/pages/BuildingItems.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BuildingInfoPage);
REGISTER_COMPONENT(BuildingUpgradePage);
REGISTER_COMPONENT(BuildingUpgradeDescPage);

void BuildingPage::Bind(Binder& bind)
{
    BIND_REQUIRED(textTitle, imgBuildingBg, imgIcon, infoItemGroup);
    BIND_HANDLERS(OnClickClose);
}

void BuildingPage::Show(const Args& datas)
{
    param = datas.Get<BuildingUpgradeParam>(0);
    // Reset on each showing, so that a yes from an earlier one cannot reach the next callback.
    isClickUpgrade = false;
    // This is the row of the level the building has now. The upgrade's price, time and
    // requirements are read from it, not from the next level's row.
    cfg = MainCityDataMgr::Instance().GetBuildingCurLevelCfg(param.buildingType);
    imgIcon->SetSprite(ResMgr::GetMainCityBuilding(cfg->res));
    imgIcon->SetNativeSize();
    imgBuildingBg->node->SetActive(!MainCityDataMgr::IsWallBuildingType(param.buildingType));
    BasePage::Show(datas);
}

void BuildingPage::Hide()
{
    BasePage::Hide();
    // The opener hears of a refusal too: closing without a confirmed upgrade passes false.
    param.upgradeCall.CallOnce(isClickUpgrade);
}

void BuildingPage::ShowFigures(PageType page)
{
    // Only the info page shows plain figures; the others ask for what the next level adds.
    infoItemGroup->InitItemGroup(param.buildingType, page != PageType::BuildingInfoPage, page);
}

int BuildingPage::Level() const
{
    return Game::user->GetBuildingData(param.buildingType).level;
}

void BuildingPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void BuildingInfoPage::Bind(Binder& bind)
{
    BuildingPage::Bind(bind);
    BIND_REQUIRED(textLevel, textDesc);
}

void BuildingInfoPage::Show(const Args& datas)
{
    BuildingPage::Show(datas);
    textTitle->SetText(Building::NameOfType(param.buildingType));
    // The key ends in the enum's number, so a type with the value 3 reads "BuildingDesc3".
    // Renumbering BuildingType would mix up the descriptions.
    textDesc->SetText(Localization::Get("BuildingDesc" + ToText(static_cast<int>(param.buildingType))));
    textLevel->SetText(Localization::Format("Building_level", Level()));
    ShowFigures(PageType::BuildingInfoPage);
}

void BuildingNextLevelPage::Bind(Binder& bind)
{
    BuildingPage::Bind(bind);
    BIND_REQUIRED(buildingUnLockHanlder);
    BIND_HANDLERS(OnClickBg);
}

void BuildingNextLevelPage::Show(const Args& datas)
{
    BuildingPage::Show(datas);
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    // The test for the top level comes first, so that no row past the last is looked up. A null
    // row makes the strip hide itself.
    const BuildingCfg* nextCfg =
        city.IsBuildingFullLevel(param.buildingType) ? nullptr : city.GetBuildingCfg(param.buildingType, Level() + 1);
    buildingUnLockHanlder->Show(nextCfg, param);
}

void BuildingNextLevelPage::Hide()
{
    BuildingPage::Hide();
    // The tip belongs to the UI manager and not to this page, so hiding the page has to take it
    // down as well.
    Game::uiMgr->HideUnLockTips(false);
}

void BuildingNextLevelPage::ShowNextLevelTitle()
{
    // Each language joins the three in its own way: Chinese without spaces.
    textTitle->SetText(Localization::Format("BuildingNextLevelPage_title", Localization::Get("common_btn_7"),
                                            Building::NameOfType(param.buildingType),
                                            Localization::Format("BuildingUpgradeDescPage_Desc1", Level() + 1)));
}

void BuildingNextLevelPage::OnClickBg()
{
    Game::uiMgr->HideUnLockTips(true);
}

void BuildingUpgradePage::Bind(Binder& bind)
{
    BuildingNextLevelPage::Bind(bind);
    BIND_REQUIRED(textTime, leftRewardItem, rightRewardItem);
    BIND_HANDLERS(OnClickUpgrade);
}

void BuildingUpgradePage::Show(const Args& datas)
{
    BuildingNextLevelPage::Show(datas);
    const User& user = *Game::user;
    leftRewardItem->InitRewardItem(PropType::Gold, cfg->upgradeGold, false);
    rightRewardItem->InitRewardItem(PropType::Wood, cfg->upgradeWood, false);
    // Each price is judged alone, so one can be red while the other stays white.
    leftRewardItem->TextCount()->SetColor(user.IsGoldEnough(cfg->upgradeGold, false) ? Color::White() : colorRed);
    rightRewardItem->TextCount()->SetColor(user.IsWoodEnough(cfg->upgradeWood, false) ? Color::White() : colorRed);
    // The value is widened before it is multiplied, so the product cannot overflow an int. A
    // configured 30 becomes 1800.
    textTime->SetText(Utils::FormatTimeDayMinuteSecDesc(std::int64_t{cfg->upgradeTime} * 60));
    ShowFigures(PageType::BuildingUpgradePage);
    ShowNextLevelTitle();
}

void BuildingUpgradePage::OnClickUpgrade()
{
    const User& user = *Game::user;
    // When both resources are short, one common tip replaces two separate answers. Past this point
    // at most one of them is short.
    if (!user.IsGoldEnough(cfg->upgradeGold, false) && !user.IsWoodEnough(cfg->upgradeWood, false))
        return Game::uiMgr->ShowTips(Localization::Get("common_prompt_20"));
    // If gold is short, wood is not asked about.
    if (!user.IsGoldEnough(cfg->upgradeGold, true) || !user.IsWoodEnough(cfg->upgradeWood, true))
        return;
    // Set before the page is closed, because Hide hands this flag to the opener.
    isClickUpgrade = true;
    Game::msgCenter->PostMessage(MsgEventDefine::MsgBuildingUpgrade, {param.buildingType});
    Game::uiMgr->Popup();
}

void BuildingUpgradeDescPage::Bind(Binder& bind)
{
    BuildingNextLevelPage::Bind(bind);
    BIND_REQUIRED(textDesc);
}

void BuildingUpgradeDescPage::Show(const Args& datas)
{
    BuildingNextLevelPage::Show(datas);
    ShowFigures(PageType::BuildingUpgradeDescPage);
    SetNoteDesc();
    ShowNextLevelTitle();
}

void BuildingUpgradeDescPage::SetNoteDesc()
{
    // The main building's note names a stage, and the note of any other building names the main
    // building's requirement.
    textDesc->SetText(param.buildingType == BuildingType::MainBuilding
                          ? Localization::Format("BuildingUpgradeNote2", cfg->upgradeStage)
                          : Localization::Format("BuildingUpgradeNote1", cfg->upgradeMainBuilding));
}
