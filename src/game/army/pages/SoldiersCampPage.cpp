/*
 * Lets the player buy soldiers into the camp, send them home, and save or load a formation.
 * campInfoList is the working copy that the upper scroll view draws, and lastCampInfoList mirrors
 * the last saved formation. A MsgSoldiersCampChange message carries a cell to SendHome or Recruit,
 * which change the user's army and campInfoList together; the handler then saves the user and
 * refreshes the buttons and the counter. Show fills both lists before it sets up the views and
 * buttons, because those read them.
 */
#include "game/army/pages/SoldiersCampPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/army/pages/SoldiersCampItems.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/OptionTriggers.h"
#include "game/home/HomePageGuide.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(SoldiersCampPage);

namespace {

// Show and Hide both walk this array, so a message listed here is added and removed in step.
constexpr std::array kMessages{MsgEventDefine::MsgUpgradeSoldiersOrHero, MsgEventDefine::MsgSoldiersCampChange};
constexpr int kCellsPerRow = 5;
constexpr float kCampWidth = 685;
constexpr float kCampWidthBesideButtons = 540;
constexpr float kHalfBlinkSeconds = 0.4f;
constexpr int kBlinkCount = 2;
constexpr float kNewCellDelay = 0.1f;

// There is no camp island in the city until a map has been built.
int CountSoldiersInCamp()
{
    const Ref<Platform> camp = Game::islandMgr->playerPlatform;
    return camp ? camp->GetBattleUnitsCount(true) : Game::user->GetPopulationCount(true);
}

bool HasRoomInCamp()
{
    return CountSoldiersInCamp() < Global::GetPopulationLimit();
}

// Counts the user's stored army even when the camp island exists, while HasRoomInCamp prefers the
// island's own count.
bool HasRoomInRoster()
{
    return Game::user->GetPopulationCount(true) < Global::GetPopulationLimit();
}

} // namespace

void SoldiersCampPage::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBtnSave, tranBtnLoad, rectTranUpBg, upScrollView, buttomScrollView, buttonExpandSave,
                  buttonExpandLoad, textSoldierInfo, textSoldierInfoDesc);
    BIND_HANDLERS(MsgSoldiersCampChange, MsgUpgradeSoldiersOrHero, OnClickClose, OnClickSave, OnClickLoad);
}

void SoldiersCampPage::Show(const Args& datas)
{
    for (const char* message : kMessages)
        Game::msgCenter->AddMessage(this, message);
    BasePage::Show(datas);
    campDownItem = nullptr;
    StopTweens();
    ShowCounter();

    // Only the list that is drawn needs sorting; the saved one is just compared and tested for
    // being empty.
    SetBattleSoldierInfo(campInfoList, Game::user->BattleSoldierInfo(), true);
    SetBattleSoldierInfo(lastCampInfoList, Game::user->LastSaveBattleSoldierInfo(), false);
    InitUpView();
    InitBottomView();
    ResetSaveBtn();
    ShowFormationButtons();
    if (HasRoomInRoster())
        BlinkCounter();
    ShowSolidersInfoDesc();
}

void SoldiersCampPage::Hide()
{
    for (const char* message : kMessages)
        Game::msgCenter->RemoveMessage(this, message);
    BasePage::Hide();
}

// The exchange clears canShowHand even when a guide is running, so one setting of the flag gives
// one chance at the hint. ShowSolidersInfoDesc reads the same flag and therefore has to run
// earlier, in Show.
void SoldiersCampPage::ShowActionFinish()
{
    if (!std::exchange(HomePageGuide::canShowHand, false) || GuideMgr::IsOnGuide())
        return;
    const int tipsShown = Game::user->ShowSoldiersCampTipsCount();
    // With a count of 0 the first-time guide runs and the count becomes 1. From then on the other
    // branch is taken, and it leaves the count alone.
    if (tipsShown <= 0) {
        Game::user->SetShowSoldiersCampTipsCount(tipsShown + 1);
        BuildSoldiersOptionTrigger::CheckAndShowOptionGuideFirstTime();
    } else {
        BuildSoldiersOptionTrigger::CheckAndShowOptionGuide();
    }
}

void SoldiersCampPage::OnNotification(const Args& datas)
{
    const auto type = datas.Get<UINotifyType>(0);
    if (type == UINotifyType::ClickSoldiersCampDownItemInfo) {
        // Stored before the dialog is opened, because SoldiersInfoPage posts CloseSoldiersInfoPage
        // from its own Show and the cell must be known by then.
        campDownItem = datas.Get<Ref<SoldiersCampDownItem>>(1);
        Game::uiMgr->ShowDialog(PageType::SoldiersInfoPage, {campDownItem->SoldiersId()});
    } else if (type == UINotifyType::CloseSoldiersInfoPage && campDownItem) {
        // The member is emptied as the tag is hidden, so a further close notification finds no
        // cell and does nothing.
        std::exchange(campDownItem, nullptr)->HideNewTag();
    }
}

void SoldiersCampPage::SetBattleSoldierInfo(CampList& list, const SerializationDict<int, int>& roster, bool isSort)
{
    SoldiersCampMgr::SetBattleSoldierInfo(list, roster);
    if (!isSort)
        return;
    // Sorts by unlock level, with the kind as tie-breaker. Kinds 12 and 11 of level 3 and kind 15
    // of level 1 come out as 15, 11, 12.
    std::ranges::sort(list, {}, [](CommonPram entry) {
        return std::pair(SoldiersDataMgr::Instance().GetsoldiersOrHeroUnluckLevel(entry.pram1), entry.pram1);
    });
}

// Turns both rosters into lists and looks up each entry of the first in the second, so order does
// not matter. With equal sizes, and each kind standing once in a list, searching in one direction
// is enough.
bool SoldiersCampPage::DictionaryCompare(const SerializationDict<int, int>& first,
                                         const SerializationDict<int, int>& second)
{
    CampList ones;
    CampList others;
    SetBattleSoldierInfo(ones, first, false);
    SetBattleSoldierInfo(others, second, false);
    return ones.size() == others.size() &&
           std::ranges::all_of(ones, [&](CommonPram entry) { return CheckDictionaryElement(entry, others); });
}

bool SoldiersCampPage::CheckDictionaryElement(CommonPram entry, const CampList& list)
{
    return std::ranges::find(list, entry) != list.end();
}

// A switched-off cell can still hold the kind it last showed. Without the filter GetUpItem could
// return such a cell, and its effect would play unseen.
std::vector<Ref<SoldiersCampUpItem>> SoldiersCampPage::ShownUpItems() const
{
    auto items = upScrollView->node->GetAllInSubtree<SoldiersCampUpItem>();
    std::erase_if(items, [](const auto& item) { return !item->node->IsActiveItself(); });
    return items;
}

Ref<SoldiersCampUpItem> SoldiersCampPage::GetUpItem(int id) const
{
    for (const auto& item : ShownUpItems()) {
        if (item->SoldiersId() == id)
            return item;
    }
    return nullptr;
}

void SoldiersCampPage::InitUpView()
{
    // The whole list goes in as one argument, from which a cell picks its entry by index.
    upScrollView->SetDatas({campInfoList});
    upScrollView->Init(static_cast<int>(campInfoList.size()));
}

void SoldiersCampPage::InitBottomView()
{
    const std::vector<int> ids = SoldiersDataMgr::Instance().GetSoldiersIds(true);
    buttomScrollView->SetCommonDatas(ids);
    // The lower view counts rows of five cells, not kinds, and rounds up: 11 kinds give (11 + 4) /
    // 5 = 3 rows, 10 give 2 and none give 0.
    buttomScrollView->Init((static_cast<int>(ids.size()) + kCellsPerRow - 1) / kCellsPerRow);
}

void SoldiersCampPage::ShowFormationButtons()
{
    const bool areShown =
        Game::user->GetBuildingData(BuildingType::MainBuilding).level > Global::soldiersCampLevelLimit;
    tranBtnSave->SetActive(areShown);
    tranBtnLoad->SetActive(areShown);
    rectTranUpBg->SetWidth(areShown ? kCampWidthBesideButtons : kCampWidth);
}

// Saving needs a full camp that differs from the saved formation: with 18 of 20 places taken the
// button stays grey whatever has changed. Loading needs a saved formation that differs from the
// present one. The comparison reads the user's data, so that has to be up to date before the call.
void SoldiersCampPage::ResetSaveBtn()
{
    const bool isSaved = DictionaryCompare(Game::user->BattleSoldierInfo(), Game::user->LastSaveBattleSoldierInfo());
    buttonExpandSave->SetIsGray(isSaved || HasRoomInCamp());
    buttonExpandLoad->SetIsGray(isSaved || lastCampInfoList.empty());
}

void SoldiersCampPage::ShowSolidersInfoDesc()
{
    // The tutorial is about to say the same.
    const bool isTipDue = HomePageGuide::canShowHand && Game::user->ShowSoldiersCampTipsCount() <= 0;
    textSoldierInfoDesc->node->SetActive(!isTipDue && HasRoomInRoster());
}

void SoldiersCampPage::ShowCounter()
{
    textSoldierInfo->SetText(ToText(CountSoldiersInCamp()) + "/" + ToText(Global::GetPopulationLimit()));
}

// Red stands for free places, not for too many soldiers: 18 of 20 is red, 20 of 20 has the normal
// colour.
void SoldiersCampPage::SetDescColor()
{
    textSoldierInfo->SetColor(HasRoomInCamp() ? Color::Red() : normalColor);
}

// One round takes 0.8 seconds and there are two. The call at the end of a round replaces the white
// with the colour that fits the count, so the blink does not leave the text white.
void SoldiersCampPage::BlinkCounter()
{
    tweenColor = Tweens::Sequence(this)
                     .Then(Tweens::ToColor(textSoldierInfo, Color::Red(), kHalfBlinkSeconds))
                     .Then(Tweens::ToColor(textSoldierInfo, Color::White(), kHalfBlinkSeconds))
                     .ThenCall([this] { SetDescColor(); })
                     .SetRounds(kBlinkCount);
}

void SoldiersCampPage::StopTweens()
{
    // The blink may be stopped halfway, so the colour is put back by hand.
    tweenColor.Kill();
    textSoldierInfo->SetColor(normalColor);
    textSoldierInfo->node->SetScale(1);
}

// The flag at 0 decides the type of the cell at 1: true means an upper cell whose soldier goes
// home, false a lower cell that recruits. A recruit that fails returns early, since nothing has
// changed that would need saving or redrawing.
void SoldiersCampPage::MsgSoldiersCampChange(const MsgEvent& event)
{
    if (event.datas.Get<bool>(0))
        SendHome(*event.datas.Get<Ref<SoldiersCampUpItem>>(1));
    else if (!Recruit(*event.datas.Get<Ref<SoldiersCampDownItem>>(1)))
        return;
    ShowSolidersInfoDesc();
    Game::user->Save();
    ResetSaveBtn();
    ShowCounter();
    SetDescColor();
}

bool SoldiersCampPage::Recruit(SoldiersCampDownItem& item)
{
    // Tested before TryBuy, so that nothing is bought when there is no place for it. Cancelling
    // the press stops a held finger from asking again.
    if (Game::user->IsPopulationFull(true)) {
        item.btnExpand->CancelPress();
        return false;
    }
    if (!SoldiersCampMgr::TryBuy(item.SoldiersId(), true))
        return false;
    Game::user->RemoveNewSoldiersOrHeroTag(item.SoldiersId());
    item.HideNewTag();
    item.CountPurchase();
    ShowRecruit(item.SoldiersId());
    return true;
}

void SoldiersCampPage::ShowRecruit(int id)
{
    // A kind already in camp keeps its cell and only its count grows. The view is updated before
    // the cell is looked up, so the effect plays on a cell with the new count.
    if (CommonPram* entry = GetBattleSoldiersData(id)) {
        ++entry->pram2;
        upScrollView->SetDatas({campInfoList});
        upScrollView->UpdateItems();
        if (const auto item = GetUpItem(id))
            item->ShowLabelEffect();
        return;
    }
    campInfoList.push_back({id, 1});
    InitUpView();
    // The new kind was added at the end of the list, so the view scrolls to its far end to bring
    // the cell into sight.
    upScrollView->Get<ScrollRect>()->SetHorizontalNormalizedPosition(1);
    // The cell is searched for by kind once the delay is over, not captured now, because by then
    // it may show another kind or the soldier may have gone home.
    Tools::DelayTime(this, kNewCellDelay, [this, id] {
        if (const auto item = GetUpItem(id))
            item->ShowNewItemEffect();
    });
}

void SoldiersCampPage::SendHome(SoldiersCampUpItem& item)
{
    const int id = item.SoldiersId();
    // Points into campInfoList, so it must not be used once the list has been erased from. It is
    // null when the kind has already left the list.
    CommonPram* entry = GetBattleSoldiersData(id);
    if (entry == nullptr)
        return;
    item.CountRefund();
    item.ResetCount(--entry->pram2);
    SoldiersCampMgr::Refund(id, 1);
    SoldiersCampMgr::Dismiss(id);
    // Going from 2 to 1 ends here; going from 1 to 0 goes on to remove the kind.
    if (entry->pram2 > 0)
        return;

    // UpdateItems may hand this cell to another kind, and a press still held must not carry over
    // to it.
    item.btnExpand->CancelPress();
    // The count has just become 0, so this value matches the entry.
    std::erase(campInfoList, CommonPram{id, 0});
    upScrollView->SetDatas({campInfoList});
    upScrollView->SetDataNum(static_cast<int>(campInfoList.size()));
    upScrollView->UpdateItems();
}

void SoldiersCampPage::MsgUpgradeSoldiersOrHero(const MsgEvent& event)
{
    const int id = event.datas.Get<int>(0);
    for (const auto& item : buttomScrollView->node->GetAllInSubtree<SoldiersCampDownItem>()) {
        if (item->SoldiersId() == id)
            item->Upgrade();
    }
    if (const auto item = GetUpItem(id))
        item->Upgrade();
}

void SoldiersCampPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void SoldiersCampPage::OnClickSave()
{
    // An empty camp is not saved, so it cannot replace the saved formation.
    if (campInfoList.empty())
        return;
    Game::user->SaveBattleSoldierInfo();
    SetBattleSoldierInfo(campInfoList, Game::user->BattleSoldierInfo(), false);
    // Keeps the mirror in step with what was just saved, since ResetSaveBtn tests it for being
    // empty.
    lastCampInfoList = campInfoList;
    ResetSaveBtn();
    AnalyticsMgr::LogEvent("soldiers_save", "stageGroup", Game::user->StageGroup());
}

void SoldiersCampPage::OnClickLoad()
{
    ReloadLastBattleCamp();
    ResetSaveBtn();
    ShowSolidersInfoDesc();
    ShowCounter();
    AnalyticsMgr::LogEvent("soldiers_load", "stageGroup", Game::user->StageGroup());
}

void SoldiersCampPage::ReloadLastBattleCamp()
{
    // The copy is kept to see what the load added. If kind 7 goes from 2 to 3 and kind 8 appears,
    // 7 gets the label effect and 8 the new-item effect; a kind whose count fell or stayed gets
    // neither.
    CampList before = campInfoList;
    SoldiersCampMgr::Instance().ReloadLastBattleCamp(true);
    SetBattleSoldierInfo(campInfoList, Game::user->BattleSoldierInfo(), true);
    InitUpView();
    SetDescColor();
    for (const auto& item : ShownUpItems()) {
        const CommonPram* old = SoldiersCampMgr::GetBattleSoldiersData(item->SoldiersId(), before);
        if (old == nullptr)
            item->ShowNewItemEffect();
        else if (old->pram2 < item->Count())
            item->ShowLabelEffect();
    }
}
