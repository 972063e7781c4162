/*
 * Shows the ladder, with the player's own row apart from the scrolling ones, and leads on to the
 * challenge and war-token pages. Show starts with the short list and ends in Refresh, which also
 * answers notifications and reads the texts, rows and own rank again from PVPDataMgr and the
 * user's PVP data. The count of rows is shared: Show resets it, LoadNewData raises it, and Refresh
 * keeps to it. The opener taken in Show is used up by OnClickClose, which removes the fight before
 * it goes back.
 */
#include "game/pvp/PVPPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/map/IslandManager.h"
#include "game/net/NetUtils.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/pvp/PVPRivalCard.h"
#include "game/pvp/PvPMgr.h"
#include "game/pvp/WarTokenPage.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"

REGISTER_COMPONENT(PVPRankItem);
REGISTER_COMPONENT(PVPPage);

namespace {

constexpr int kMedalCount = 3;
// The rest come with a pull past the end.
constexpr int kFirstRowCount = 50;

} // namespace

void PVPRankItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBg, tranSelfBg, tranTops, imgFace, imgGlory, textRank, textName, textTrophyCount,
                  textSoldiersCount, imgArmy);
    BIND_HANDLERS(OnClickItem);
}

void PVPRankItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    RefreshItem(Unbox<Args>(list).Get<PVPRankData>(index));
}

void PVPRankItem::RefreshItem(const PVPRankData& row)
{
    // A copy, because a tap comes later and passes this row on to the info dialog. It is set here
    // and not in UpdateItem, since the player's own row is filled by RefreshItem alone.
    _rankData = row;
    const bool hasMedal = row.rank <= kMedalCount;
    // The same item is filled again with other rows, so the medal of the former one has to go
    // first. Rank 2 then lights child 1 and leaves the text empty, while rank 4 lights none and
    // shows its number. The rank must be at least 1 here, as rank - 1 is the child's index.
    Utils::HideChildren(tranTops);
    if (hasMedal)
        tranTops->Child(row.rank - 1)->SetActive(true);
    textRank->SetText(hasMedal ? "" : ToText(row.rank));
    PVPRivalCard{imgFace, textName, textTrophyCount, textSoldiersCount, imgArmy}.Show(row);
    PVPPage::SetGloryIcon(imgGlory, row.glory);
    SetIsSelf(row.isPlayerSelf);
}

void PVPRankItem::OnClickItem()
{
    Game::uiMgr->ShowDialog(PageType::PVPPlayerInfoPage, {_rankData});
}

void PVPPage::Bind(Binder& bind)
{
    BIND_REQUIRED(superView, textTitle, textTitle1, textSelfRank, textTime, textProgress, textNum, imgProgress,
                  bhvCountDown, tranItemRoot, tranBtnWarToken, tranBtnWarToken1, objTemplateItem);
    BIND_HANDLERS(OnClickChallenge, OnClickWarToken, OnClickHistory, OnClickEditorArmy, OnClickClose);
}

void PVPPage::Init()
{
    BasePage::Init();
    // Made once with the page and only refilled later. Refresh uses it unchecked, so Init has to
    // come before the first Show or notification.
    selfRanItem = objTemplateItem.Make<PVPRankItem>(tranItemRoot);
    selfRanItem->node->SetLocalPosition({});
}

void PVPPage::Show(const Args& datas)
{
    // A second Show before the page is closed keeps the opener it has, so closing still leads to
    // where the player first came from.
    if (!opener)
        opener = PageOpener::Leave();
    BasePage::Show(datas);
    // Hide sets this back to true, so the two calls have to stay paired.
    Game::uiMgr->SetIsSwallowBorderEvent(false);
    PVPDataMgr::Instance().Init();

    // Each show returns to the short list, which also lets LoadNewData work once more: it acts
    // only while the count has this value.
    showCount = kFirstRowCount;
    superView->SetCommonDatas(PVPDataMgr::Instance().GetRankDatas(showCount));
    superView->Init(showCount);
    superView->SetLoadNewDataCall([this] { LoadNewData(); }, 1);
    bhvCountDown->Init(PVPDataMgr::GetEndTime());
    Refresh();
}

void PVPPage::Hide()
{
    Game::uiMgr->SetIsSwallowBorderEvent(true);
    BasePage::Hide();
}

void PVPPage::Tick(float dt)
{
    bhvCountDown->Tick(dt);
}

void PVPPage::Refresh()
{
    const PVPDataMgr& ladder = PVPDataMgr::Instance();
    textTitle->SetText(ladder.GetRankTitle());
    textTitle1->SetText(UserPvpData::SeasonTitle(Game::userPvpData->PvpSeasonName()));

    // One call does two things: it fills the three progress widgets and tells whether a reward
    // waits, which decides between the two buttons.
    const bool isRewardWaiting = WarTokenPage::ShowProgress(*textNum, *textProgress, *imgProgress);
    tranBtnWarToken->SetActive(!isRewardWaiting);
    tranBtnWarToken1->SetActive(isRewardWaiting);

    // Asked for with the current count, so a list that was already extended stays extended after a
    // notification.
    superView->SetCommonDatas(ladder.GetRankDatas(showCount));
    superView->UpdateItems();
    selfRanItem->RefreshItem(ladder.PlayerSelfRankData());
    textSelfRank->SetText(ToText(ladder.PlayerSelfRankData().rank));
}

void PVPPage::LoadNewData()
{
    // Only the first pull past the end extends the list; later ones find the count changed and do
    // nothing.
    if (showCount != kFirstRowCount)
        return;
    showCount = PVPDataMgr::kRivalCount;
    // The longer rows go in before the count grows, so that no item is asked for an index beyond
    // the rows it is given.
    superView->SetCommonDatas(PVPDataMgr::Instance().GetRankDatas(showCount));
    superView->SetDataNum(showCount);
}

void PVPPage::SetGloryIcon(Ref<Image> image, int gloryLevel)
{
    image->SetSprite(ResMgr::GetPvpLevelIcon(ToText(gloryLevel)));
}

bool PVPPage::CheckNetwork()
{
    const bool isOffline = NetUtils::IsNoNetwork();
    if (isOffline)
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_16"));
    return !isOffline;
}

void PVPPage::OnClickChallenge()
{
    Log::Debug("OnClickChallenge");
    if (CheckNetwork())
        Game::uiMgr->ShowDialog(PageType::PVPChallengePage);
}

void PVPPage::OnClickWarToken()
{
    Log::Debug("OnClickWarToken");
    Game::uiMgr->ShowDialog(PageType::WarTokenPage);
}

void PVPPage::OnClickHistory()
{
    Log::Debug("OnClickHistory");
}

void PVPPage::OnClickEditorArmy()
{
    Log::Debug("OnClickEditorArmy");
}

void PVPPage::OnClickClose()
{
    // A second tap while the page fades out.
    if (!opener)
        return;
    // Empties the member before anything else runs, so a repeated call stops at the check above,
    // while the rest works on the local copy.
    const PageOpener origin = *std::exchange(opener, std::nullopt);
    // Before the map is set up again, because ClearFight knows the arena by the group id the map
    // holds at that moment.
    Game::pvpMgr->ClearFight();
    // From the city, the map is built on the next visit to it.
    if (origin.IsCity())
        UIManager::ShowCityInPlaceOfMap();
    else
        Game::islandMgr->InitStageGroupId(Game::user->StageGroup());
    Game::uiMgr->HidePage(PageType::PVPPage);
    origin.Return();
}
