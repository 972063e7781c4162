/*
 * Answers the buttons of a cheat dialog by acting straight on the shared objects in Game. Wiping
 * the data ends in a delayed quit. Jumping to a stage group first rewrites the user's progress and
 * then loads the map in one of two ways, depending on whether the city is open.
 */
#include "game/tools/GMPage.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/pvp/UserPvpData.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(GMPage);

namespace {

constexpr int kGrant = 100'000;
constexpr float kQuitDelay = 0.1f;

// Built in place, the map would lie on top of the city; and its buttons would lie on top of any dialog left open.
void LeaveCityForMap()
{
    // This page is one of those dialogs and closes here too, so its fields must have been read
    // before the call.
    while (Game::uiMgr->GetDialogShowCount() > 0)
        Game::uiMgr->Popup();
    Game::uiMgr->GotoFight();
}

} // namespace

void GMPage::Bind(Binder& bind)
{
    BIND_REQUIRED(inputFieldStage);
    BIND_FIELDS(inputFieldPos, inputFieldId);
    BIND_HANDLERS(OnClickAddGlod, OnClickAddWood, OnClickAddDiamond, OnClickClearData, OnClickGotoStage,
                  OnClickRemoveSodiers, OnClickAddSodiers, OnClickAddSodiersOrHero, OnClickClose);
}

void GMPage::OnClickAddGlod()
{
    Game::user->AddGlod(kGrant);
}

void GMPage::OnClickAddWood()
{
    Game::user->AddWood(kGrant);
}

void GMPage::OnClickAddDiamond()
{
    Game::user->AddDiamond(kGrant);
}

void GMPage::OnClickClearData()
{
    // Any save before the quit would bring the records back.
    Game::user->SetEnableSave(false);
    Game::user->Clear();
    Game::userPvpData->Clear();
    // A second tap drops the quit queued by the first and starts the delay anew.
    Tweens::KillAll(this);
    Tweens::Delay(this, kQuitDelay, ExitGame).SetClock(TweenClock::Frame);
}

void GMPage::ExitGame()
{
    World::RequestQuit();
}

void GMPage::OnClickGotoStage()
{
    const std::optional<int> group = ParseInt(inputFieldStage->GetText());
    // Checked before anything changes, so a wrong number leaves the progress as it was.
    if (!group || StageGroupCfgMgr::Instance().GetDataByID(*group) == nullptr)
        return;
    // GotoFight takes no group, so the new one has to be stored by then.
    Game::user->SetStageGroup(*group);
    Game::user->ClearStage();
    Game::islandMgr->ForgetStageGroup();
    if (Game::uiMgr->IsPageShow(PageType::MainCityPage))
        LeaveCityForMap();
    else
        Game::islandMgr->InitStageGroupId(*group);
}

void GMPage::OnClickRemoveSodiers()
{
    if (inputFieldPos && !inputFieldPos->GetText().empty())
        Game::user->Save();
}

void GMPage::OnClickClose()
{
    Game::uiMgr->Popup();
}
