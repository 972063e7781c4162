/*
 * Splits the garrison of one island into heroes and everyone else, and feeds each list to its own
 * scroll view. Show does the whole job each time, so nothing is carried over from the island shown
 * before. CampHeroItem then draws a single hero, finding it by its index in the shared list.
 */
#include "game/home/PlayerCampInfoPage.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersIconItem.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/map/Platform.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(PlayerCampInfoPage);
REGISTER_COMPONENT(CampHeroItem);

namespace {

constexpr int kSoldiersPerRow = 2;

} // namespace

void PlayerCampInfoPage::Bind(Binder& bind)
{
    BIND_REQUIRED(heroScroll, soldiersScroll);
    BIND_HANDLERS(OnClickClose, OnClickConfirm);
}

void PlayerCampInfoPage::Show(const Args& datas)
{
    const Ref<Platform>* island = datas.Find<Ref<Platform>>(0);
    plat = island != nullptr ? *island : nullptr;
    SortUnitsIntoLists();
    soldiersScroll->SetCommonDatas(soldiersDdataList);
    // This view counts rows, not units, and rounds up: 5 soldiers give (5 + 2 - 1) / 2 = 3 rows, 4
    // give 2, and none gives 0.
    soldiersScroll->Init((static_cast<int>(soldiersDdataList.size()) + kSoldiersPerRow - 1) / kSoldiersPerRow);
    heroScroll->SetCommonDatas(heroDdataList);
    heroScroll->Init(static_cast<int>(heroDdataList.size()));
    BasePage::Show(datas);
}

void PlayerCampInfoPage::SortUnitsIntoLists()
{
    soldiersDdataList.clear();
    heroDdataList.clear();
    if (!plat)
        return;
    // Only heroes are picked out. Every other type of unit lands among the soldiers.
    for (const BattleInfo& kind : BattleInfo::OfGarrison(*plat))
        (BattleUnitTypeOf(kind.soldiersId) == BattleUnitType::Hero ? heroDdataList : soldiersDdataList).push_back(kind);
}

void PlayerCampInfoPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void CampHeroItem::Bind(Binder& bind)
{
    BIND_REQUIRED(iconItem, textName);
}

void CampHeroItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    const int id = Unbox<Args>(data).Get<BattleInfo>(index).soldiersId;
    iconItem->InitSoldiersIconItem(id);
    iconItem->SetIsShowLevel(true);
    textName->SetKey(Global::GetSoldiersCfg(id)->name);
}
