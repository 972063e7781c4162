/*
 * Fills the dialogs about one ladder row or challenger. The base page copies the row from its
 * arguments, shows the figures and lists the heroes; the extended page runs that first and then
 * lists the other units from the same copy. IsHero divides the one dictionary of units, so each id
 * lands in exactly one of the two lists.
 */
#include "game/pvp/PVPPlayerInfoPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/frame/Game.h"
#include "game/pvp/PVPPage.h"
#include "game/pvp/PVPRivalCard.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/CommonPram.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(PVPPlayerInfoPage);
REGISTER_COMPONENT(PVPPlayerMoreInfoPage);
REGISTER_COMPONENT(PVPPlayerInfoGroupItem);
REGISTER_COMPONENT(PVPPlayerInfoItem);

namespace {

constexpr int kKindsPerRow = 4;

bool IsHero(int id)
{
    return Global::GetBattleUnitTypeById(id) == BattleUnitType::Hero;
}

} // namespace

void PVPPlayerInfoPage::Bind(Binder& bind)
{
    BIND_REQUIRED(superView, imgIcon, imgGlory, textName, textRank, textTrophyCount, textSolidersCount, imgArmy);
    BIND_FIELDS(tranItemRoot);
    BIND_HANDLERS(OnClickClose);
}

void PVPPlayerInfoPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    rankData = datas.Get<PVPRankData>(0);
    textRank->SetText(ToText(rankData.rank));
    PVPRivalCard{imgIcon, textName, textTrophyCount, textSolidersCount, imgArmy}.Show(rankData);
    PVPPage::SetGloryIcon(imgGlory, rankData.glory);

    // Only the ids go to the hero list; the counts are left out.
    std::vector<int> heroIds;
    for (const int id : rankData.solidersDict.Keys()) {
        Log::Debug(ToText(id));
        if (IsHero(id))
            heroIds.push_back(id);
    }
    superView->SetCommonDatas(heroIds);
    superView->Init(static_cast<int>(heroIds.size()));
    if (tranItemRoot)
        tranItemRoot->SetActive(!rankData.isPlayerSelf);
}

void PVPPlayerInfoPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void PVPPlayerMoreInfoPage::Bind(Binder& bind)
{
    PVPPlayerInfoPage::Bind(bind);
    BIND_REQUIRED(soldiersView);
}

void PVPPlayerMoreInfoPage::Show(const Args& datas)
{
    // Has to come first: it sets rankData, which the loop below reads.
    PVPPlayerInfoPage::Show(datas);
    std::vector<CommonPram> soldiers;
    for (const auto& [id, count] : rankData.solidersDict) {
        if (!IsHero(id))
            soldiers.push_back({id, count});
    }
    // The list holds single kinds, while the number given to Init counts rows of four.
    soldiersView->SetCommonDatas(soldiers);
    // Rounds up, so a last row that is not full still counts: 9 kinds give (9 + 3) / 4 = 3 rows, 8
    // give 2, and none give 0.
    soldiersView->Init((static_cast<int>(soldiers.size()) + kKindsPerRow - 1) / kKindsPerRow);
}

void PVPPlayerInfoItem::Bind(Binder& bind)
{
    BIND_REQUIRED(item, textCount);
}

void PVPPlayerInfoItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    // Unlike the ladder's rows, the data here is the single entry itself, so the index is not
    // needed to find it.
    const auto [id, count] = Unbox<CommonPram>(data);
    // Only a challenger's army is listed so.
    item->SetIsRival(true);
    item->InitSoldiersIconItem(id);
    textCount->SetText("x" + ToText(count));
}
