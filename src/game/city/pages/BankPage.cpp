/*
 * Lists the hourly income of each passed stage group, next to the rewards that wait for
 * collection. Show builds the list from the user's progress, each row works out its own group from
 * its position, and Tick refreshes the waiting amounts every ten seconds.
 */
#include "game/city/pages/BankPage.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/ui/RecyclingScrollView.h"

#include <numeric>

REGISTER_COMPONENT(BankItem);
REGISTER_COMPONENT(BankPage);

void BankItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgLevelBg, textLevel, glodItem, woodItem, spBgList);
}

void BankItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    // Rows count from 0 and groups from 1, so the first row shows group 1. This matches the list
    // from GetStageDatas.
    stage = index + 1;
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetStageGroupHourlyReward(stage);
    textLevel->SetText(ToText(stage));
    glodItem->InitRewardItem(PropType::Gold, gold, false);
    woodItem->InitRewardItem(PropType::Wood, wood, false);
    SetItemSkin();
}

void BankItem::SetItemSkin()
{
    imgLevelBg->SetSprite(IncomePage::BackdropOf(stage, spBgList));
}

void BankPage::Bind(Binder& bind)
{
    IncomePage::Bind(bind);
    BIND_REQUIRED(scrollView);
}

std::vector<int> BankPage::GetStageDatas()
{
    // The current group is not passed yet: at group 4 the list is 1, 2, 3. At 1 or below it is
    // empty, and the limit of 0 keeps a negative size out of the vector.
    std::vector<int> passed(std::max(Game::user->StageGroup() - 1, 0));
    std::iota(passed.begin(), passed.end(), 1);
    return passed;
}

void BankPage::Show(const Args& datas)
{
    BasePage::Show({});
    totalTime = 0;
    param = datas.Get<BuildingUpgradeParam>(0);

    const std::vector<int> passed = GetStageDatas();
    scrollView->SetCommonDatas(passed);
    scrollView->Init(static_cast<int>(passed.size()));
    InitRewards();
    // The icon is that of level 1, whatever level the bank has.
    imgIcon->SetSprite(
        ResMgr::GetMainCityBuilding(MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::Bank, 1)->res));
    imgIcon->SetNativeSize();
}

void BankPage::Hide()
{
    BasePage::Hide();
    // Closing the page answers the caller with false.
    param.upgradeCall.CallOnce(false);
}

void BankPage::Tick(float dt)
{
    constexpr float kRefreshSeconds = 10;
    totalTime += dt;
    if (totalTime >= kRefreshSeconds) {
        RefreshRewardCount();
        totalTime = 0;
    }
}

void BankPage::CollectReward(int multiple)
{
    // The offsets move the two starting points 50 down and 20 outwards from the icons.
    CollectFrom(rewardLeftItem->IconPostion() + Vec2{-20, -50}, rewardRightItem->IconPostion() + Vec2{20, -50},
                multiple);
}
