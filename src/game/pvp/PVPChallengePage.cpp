/*
 * Offers rivals, starts the chosen fight and books its result. Show fills the list and gives each
 * item a callback into Challenge, which makes its checks, closes the dialog and hands both armies
 * to PvPMgr. The outcome comes back through OnFightResult, which changes the player's trophies
 * before the ladder is sorted again. The day's count is read from UserPvpData at each Refresh, so
 * the page holds no copy that could go stale.
 */
#include "game/pvp/PVPChallengePage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/frame/Utils.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/pvp/PVPPage.h"
#include "game/pvp/PVPRivalCard.h"
#include "game/pvp/PvPMgr.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"

REGISTER_COMPONENT(PVPChallengeItem);
REGISTER_COMPONENT(PVPChallengePage);

namespace {

// Heroes alone make no army, as for the campaign's attack.
bool HasSoldiers(const PVPRankData& row)
{
    // Entries with a count of 0 are passed over, so a unit that is listed but used up does not
    // qualify.
    return std::ranges::any_of(row.solidersDict, [](const auto& entry) {
        return entry.second > 0 && Global::GetBattleUnitTypeById(entry.first) != BattleUnitType::Hero;
    });
}

} // namespace

void PVPChallengeItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgFace, textName, textTrophyCount, textSoldiersCount, imgArmy);
    BIND_HANDLERS(OnClickChallenge, OnClickItem);
}

void PVPChallengeItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    // The item keeps its own copy of the row, so a tap acts on the rival it shows, even when the
    // page's local list is gone.
    rankData = Unbox<Args>(list).Get<PVPRankData>(index);
    PVPRivalCard{imgFace, textName, textTrophyCount, textSoldiersCount, imgArmy}.Show(rankData);
}

void PVPChallengeItem::OnClickItem()
{
    Game::uiMgr->ShowDialog(PageType::PVPPlayerMoreInfoPage, {rankData});
}

void PVPChallengePage::Bind(Binder& bind)
{
    BIND_REQUIRED(superView, textCount, countDown);
    BIND_HANDLERS(OnClickRefresh, OnClickClose);
}

void PVPChallengePage::Show(const Args& datas)
{
    BasePage::Show(datas);
    const std::vector<PVPRankData> challengers = PVPDataMgr::Instance().GetChallengeDatas();
    superView->SetCommonDatas(challengers);
    superView->Init(static_cast<int>(challengers.size()));
    superView->SetScrollEnabled(false);
    for (const Ref<Node>& item : superView->ItemList())
        item->Get<PVPChallengeItem>()->SetClickCallBack([this](const PVPRankData& row) { Challenge(row); });

    // Decoded while a rival is chosen, the arena's grounds are at hand when the fight starts. Nothing waits for them:
    // the dialog may be closed without a fight.
    Rendering::Prefetch(PvPMgr::ArenaGrounds(), false);
    // Midnight may have passed while this dialog was closed.
    Game::userPvpData->ResetDay();
    countDown->SetPrefix(Localization::Get("PVPChallengePage_2"));
    StartCountDown();
    Refresh();
}

void PVPChallengePage::Tick(float dt)
{
    countDown->Tick(dt);
    // Midnight came while the dialog was open. The countdown must start anew, or it would stay
    // done and the day would be reset at every tick.
    if (countDown->IsDone()) {
        Game::userPvpData->ResetDay();
        StartCountDown();
        Refresh();
    }
}

void PVPChallengePage::StartCountDown()
{
    countDown->Init(Utils::GetTimeLeftTodayTimeMS() / 1000);
}

void PVPChallengePage::Refresh()
{
    textCount->SetValue(Game::userPvpData->PvpChangeCount(), PVPDataMgr::pvpMaxChangeCount);
}

// Starts a fight only when every check passes; until then the dialog stays open and no trophies
// move.
void PVPChallengePage::Challenge(const PVPRankData& rival)
{
    Log::Debug("go to pvp battle");
    // The dialog still takes taps while it fades out.
    if (!Game::uiMgr->IsTopDialog(PageType::PVPChallengePage))
        return;
    if (Game::userPvpData->PvpChangeCount() <= 0) {
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_18"));
        return;
    }
    if (!PVPPage::CheckNetwork())
        return;
    // Such a fight would be lost at once, and still take a challenge and trophies.
    const PVPRankData& self = PVPDataMgr::Instance().PlayerSelfRankData();
    if (!HasSoldiers(self)) {
        Game::uiMgr->ShowTips("Unable to attack！No soldiers！");
        return;
    }

    Game::uiMgr->Popup();
    Game::uiMgr->HidePage(PageType::PVPPage);
    // The dialog is already closed when the result arrives, so the callback carries a Ref to the
    // page instead of a bare pointer.
    Game::pvpMgr->StartFight(self, rival, [self = Ref(this)](bool isWin) { self->OnFightResult(isWin); });
}

void PVPChallengePage::OnFightResult(bool isWin)
{
    // The amount is positive for a defeat too; the choice between Win and Fail decides what it
    // means.
    const int trophies = PVPDataMgr::GetRewardTrophyCount(isWin);
    if (isWin)
        Game::userPvpData->Win(trophies);
    else
        Game::userPvpData->Fail(trophies);
    // The order matters: Win or Fail changes the trophies, this copies them into the player's row,
    // and the next call sorts by that row.
    PVPDataMgr::Instance().UpdatePlayerSelfData();
    PVPDataMgr::Instance().UpdateRankDatas();
    Game::uiMgr->ShowPage(PageType::PVPPage);
    Refresh();
}

void PVPChallengePage::OnClickRefresh()
{
    if (!PVPPage::CheckNetwork())
        return;
    // Only the rows change. The items keep the click callbacks that Show gave them.
    superView->SetCommonDatas(PVPDataMgr::Instance().GetChallengeDatas());
    superView->UpdateItems();
}

void PVPChallengePage::OnClickClose()
{
    Game::uiMgr->Popup();
}
