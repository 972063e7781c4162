/*
 * Moves the mode between the chapter's level list and a running level, and reports starts, wins
 * and losses. StartLevel clears the old level, builds the new one from its prefab and hands it to
 * the controller and the battle page. PassLevel and FailLevel show their dialogs over the level,
 * which stays in place until ClearLevel takes it down, so the dialogs and reports can still read
 * from it.
 */
#include "game/castle/GameMgr.h"

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Binder.h"
#include "game/castle/AIController.h"
#include "game/castle/BulletMgr.h"
#include "game/castle/GameController.h"
#include "game/castle/Level.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/castle/PathMgr.h"
#include "game/castle/TankMgr.h"
#include "game/castle/pages/BattleUIPage.h"
#include "game/castle/pages/LevelDialogs.h"
#include "game/castle/pages/LevelsPage.h"
#include "game/config/ConfigManager.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

REGISTER_COMPONENT(castle::GameMgr);

namespace castle {

namespace {

Prefab LevelTemplate(int level)
{
    // Pads the number to two digits: level 3 loads Level03.
    return ResMgr::LoadPrefab(Format("Level{0:D2}", level));
}

} // namespace

void GameMgr::Bind(Binder& bind)
{
    BIND_REQUIRED(levelsPage, battleUIPage, victoryDialog, failDialog, flyingRewards);
}

void GameMgr::OnCreate()
{
    Instance = this;
    Time::SetTargetFrameRate(Game::kSmoothFrameRate);
    OccupyDataMgr::Load();
    FlyEffectMgr::Instance()->overlay = flyingRewards;
}

void GameMgr::OnStart()
{
    // The tables are loaded before the first chapter is shown.
    ConfigManager::LoadConfig(Resources::Folder() + ConfigManager::kConfigFile);
    ShowChapter(1);
}

void GameMgr::ShowChapter(int chapter)
{
    levelsPage->Init(chapter);
    battleUIPage->Hide();
    levelsPage->Show();
}

void GameMgr::ShowChapterView()
{
    ClearLevel();
    battleUIPage->Hide();
    levelsPage->Show();
}

void GameMgr::StartLevel(int chapter, int level)
{
    levelsPage->Hide();
    // Must come before the new level is made, because the managers cleared here are shared and
    // would drop the new level's entries too.
    ClearLevel();
    levelInstance = LevelTemplate(level).Make<Level>(node);
    GameController::Instance->curLevelInst = levelInstance;
    // Gives the level its chapter and number before the page and the report use it.
    levelInstance->Init(chapter, level);
    battleUIPage->Show(levelInstance);
    ReportStars("occupy_level_start", OccupyDataMgr::GetLevelStarCount(levelInstance->CfgId()));
}

// The roads that the level lays, the tanks and the arrows come from the mode's pieces.
void GameMgr::PrefetchLevel(int level)
{
    std::vector<Sprite> sprites = Sprite::LoadAll("Castle/Pieces/");
    // Without a prefab for this level, only the common pieces are fetched.
    if (const Prefab found = LevelTemplate(level))
        ResMgr::AddSpritesShown(*found.BuildApart(), sprites);
    Rendering::Prefetch(sprites);
}

void GameMgr::ClearLevel()
{
    // Lets callers clear without asking whether a level is running, as at the first start.
    if (!levelInstance)
        return;
    levelInstance->End();
    // These managers outlive the level and hold references to its points, tanks, bullets and
    // castles, so they are emptied before its node goes.
    PathMgr::Instance->ClearAllPoints();
    TankMgr::Instance->ClearAllTanks();
    BulletMgr::Instance->ClearAllBullets();
    AIController::Instance->ClearAllCastle();
    // It lasts until the end of the frame, and must not meet the next level meanwhile.
    levelInstance->node->SetActive(false);
    levelInstance->node->Destroy();
    // Makes a second call return at once.
    levelInstance = nullptr;
}

void GameMgr::PassLevel()
{
    // The victory's delay runs on while the game is paused.
    battleUIPage->CloseDialogs();
    victoryDialog->Show(levelInstance);
    // The list page is hidden at this moment; its buttons and rewards are renewed here because
    // ShowChapterView only shows it, without another Init.
    levelsPage->UpateBtns();
    levelsPage->UpateRewards();
    ReportStars("occupy_level_pass", levelInstance->starCount);
}

void GameMgr::FailLevel(const std::string& reason)
{
    failDialog->Show(levelInstance);
    ReportFailure(reason);
}

// Sends the same event to both services. Needs a level in place, as the stage is read from it.
void GameMgr::ReportFailure(const std::string& reason) const
{
    constexpr const char* kEvent = "occupy_level_fail";
    const int stage = levelInstance->CfgId();
    TrackingMgr::LogEvent(kEvent, {{"stage", stage}, {"reason", reason}});
    AnalyticsMgr::LogEvent(kEvent, "stage", stage, "reason", reason);
}

// The caller chooses the level's stars: the recorded ones at a start, those just earned at a win.
// The chapter's total goes to TrackingMgr alone.
void GameMgr::ReportStars(const std::string& event, int levelStars) const
{
    const int stage = levelInstance->CfgId();
    const int allStars = OccupyDataMgr::GetChapterStarCount(levelInstance->chapter);
    TrackingMgr::LogEvent(event, {{"stage", stage}, {"level_star", levelStars}, {"all_star", allStars}});
    AnalyticsMgr::LogEvent(event, "stage", stage, "level_star", levelStars);
}

} // namespace castle
