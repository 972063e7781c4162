/*
 * Lists an enemy island's garrison, gates and rewards, and starts the attack on it. Show keeps the
 * platform, builds the entries from it and then fills the list; the attack button later uses the
 * same platform.
 */
#include "game/army/pages/BattleInfoPage.h"

#include "engine/scene/Binder.h"
#include "game/army/RewardItem.h"
#include "game/battle/Door.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/GlobalRewards.h"
#include "game/rules/Tools.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BattleInfoPage);

void BattleInfoPage::Bind(Binder& bind)
{
    BIND_REQUIRED(superScroll, rewardItems);
    BIND_HANDLERS(OnClickClose, OnClickAttack);
}

void BattleInfoPage::Show(const Args& datas)
{
    plat = datas.Get<Ref<Platform>>(0);
    // Has to come before the list is filled, as it makes both the entries and the bottom padding.
    ReseatDatas();
    superScroll->SetCommonDatas(dataList);
    // Two cells share a line, and adding one rounds up: six units and the gates make seven entries
    // and four lines.
    superScroll->Init(static_cast<int>(dataList.size() + 1) / 2);
    Tools::BindToData(rewardItems, Global::GetStageRewardInfosByStage(plat->StageId()), false);
    BasePage::Show(datas);
}

// The gates have a line of their own, which is taller than the others.
void BattleInfoPage::ReseatDatas()
{
    constexpr float kGatesExtraHeight = 55;
    dataList = BattleInfo::OfGarrison(*plat);
    // An odd number of kinds gets a gap, so that the gates begin a new line. Three kinds become
    // four cells, and the gates are the fifth.
    if (dataList.size() % 2 != 0)
        dataList.push_back({BattleInfo::kFiller, BattleInfo::kFiller});

    const auto hp = [this](Dir side) { return plat->GetDoor(side)->Hp(); };
    // One standing gate is enough to show the line; a side without health gets a dash there.
    const bool hasGates = hp(Dir::Up) + hp(Dir::Down) + hp(Dir::Left) + hp(Dir::Right) > 0;
    superScroll->SetPadding({.bottom = hasGates ? kGatesExtraHeight : 0});
    if (hasGates)
        dataList.push_back(BattleInfo().InitWall(hp(Dir::Up), hp(Dir::Down), hp(Dir::Left), hp(Dir::Right)));
}

void BattleInfoPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void BattleInfoPage::OnClickAttack()
{
    // Tested before the page closes, so a refused attack leaves it open.
    if (Game::islandMgr->playerPlatform->GetBattleUnitsCount(true) == 0) {
        Game::uiMgr->ShowTips("Unable to attack！No soldiers！");
        return;
    }
    Game::uiMgr->Popup();
    Game::islandMgr->EmBattle(plat);
}
