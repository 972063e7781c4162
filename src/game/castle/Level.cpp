/*
 * Runs one level: Init takes its numbers and table row, OnStart collects the castles, and Update
 * then drives tanks, bullets, player input, AI, clock and castles in that order. The totals are
 * rebuilt in every step that reaches the castles, and the outcome is judged from them last.
 * Failure goes to GameMgr at once, victory after a delay in which play goes on. The send, upgrade
 * and capture events are passed on to the guide component, if this level has one.
 */
#include "game/castle/Level.h"

#include "engine/scene/Binder.h"
#include "game/castle/AIController.h"
#include "game/castle/BulletMgr.h"
#include "game/castle/Castle.h"
#include "game/castle/GameController.h"
#include "game/castle/GameMgr.h"
#include "game/castle/LevelGuides.h"
#include "game/castle/TankMgr.h"
#include "game/config/ConfigTables.h"
#include "game/rules/Tools.h"

#include <algorithm>

REGISTER_COMPONENT(castle::Level);

namespace castle {
namespace {

constexpr int kLastTutorialId = 102;
constexpr float kVictoryDelaySeconds = 1.5f;

} // namespace

void Level::Init(int chapterNumber, int levelNumber)
{
    chapter = chapterNumber;
    level = levelNumber;
    cfg = &OcupyStageCfgMgr::Instance().Dict().At(CfgId());
    stars = LevelStar::FromCfg(cfg->stars);
    leftTime = cfg->time;
}

void Level::OnStart()
{
    allCastles = node->GetAllInSubtree<Castle>();
    for (const Ref<Castle>& castle : allCastles)
        castle->levelInst = this;
}

void Level::Update()
{
    // No tick reaches the managers while paused, so this one flag freezes the whole mode.
    if (!isPlaying)
        return;
    TankMgr::Instance->Tick(kStep);
    BulletMgr::Instance->Tick(kStep);
    GameController::Instance->Tick(kStep);
    // Ids up to and including 102 give the AI no tick.
    if (CfgId() > kLastTutorialId)
        AIController::Instance->Tick(kStep);

    TickClock();
    // Once victory is certain, running out of time no longer fails the level, though the clock
    // still runs.
    if (leftTime == 0 && !isFinished) {
        Fail("time_over");
        return;
    }
    TickCastles();
    if (!isFinished)
        CheckOutcome();
}

void Level::TickClock()
{
    // Seconds are counted in steps, not real time. The 63rd step brings 0.016 to 1.008, which
    // takes one second off and carries 0.008 over.
    timeAcc += kStep;
    if (timeAcc >= 1) {
        timeAcc -= 1;
        leftTime = std::max(leftTime - 1, 0);
    }
}

void Level::TickCastles()
{
    // The counts start with the tanks on their way, and each castle adds its units after its own
    // tick. Neutral castles count for neither side.
    myCount = TankMgr::Instance->GetMyTankCount();
    otherCount = TankMgr::Instance->GetEnermyTankCount();
    for (const Ref<Castle>& castle : allCastles) {
        castle->Tick(kStep);
        if (castle->ownState == OwnState::Our)
            myCount += castle->Count();
        else if (castle->ownState == OwnState::Enermy)
            otherCount += castle->Count();
    }
}

void Level::CheckOutcome()
{
    // This side is tested first, so if both sides are wiped out in the same step, the player wins.
    if (otherCount == 0 && !HasCastleOf(OwnState::Enermy)) {
        isFinished = true;
        victoryDelay = Tools::DelayTime(this, kVictoryDelaySeconds, [this] {
            // End comes before PassLevel, so the level is already frozen when the victory is
            // handled. Ending the level earlier kills this delay, and PassLevel is then not called
            // from here.
            End();
            GameMgr::Instance->PassLevel();
        });
    } else if (myCount == 0 && !HasCastleOf(OwnState::Our)) {
        Fail("all_dying");
    }
}

void Level::Fail(const std::string& reason)
{
    End();
    GameMgr::Instance->FailLevel(reason);
}

void Level::End()
{
    hasEnded = true;
    isPlaying = false;
    victoryDelay.Kill();
    GameController::Instance->ClearAllArrow();
}

bool Level::HasCastleOf(OwnState owner) const
{
    return AnyOwnedBy(allCastles, owner);
}

bool Level::IsAllMyCastle() const
{
    // Neutral castles also stand in the way, not just the enemy's.
    return !HasCastleOf(OwnState::Enermy) && !HasCastleOf(OwnState::None);
}

int Level::GetMyCastleCount(int minLevel) const
{
    return static_cast<int>(std::ranges::count_if(allCastles, [=](const Ref<Castle>& castle) {
        return castle->ownState == OwnState::Our && castle->Level() >= minLevel;
    }));
}

void Level::OnSendOutTanks(const std::vector<Ref<Castle>>& sources) const
{
    // Looking for the base type finds the guide of either tutorial level.
    if (const auto guide = Get<LevelGuide>())
        guide->OnSendOutTanks(sources);
}

void Level::OnClickUpgrade(Ref<Castle>) const
{
    if (const auto guide = Get<Level2Guide>())
        guide->OnClickUpgrade();
}

void Level::OnUpgradeFinish(Ref<Castle>) const
{
    // The flag is cleared as it is read, so only the first finished upgrade brings up step 3.
    if (const auto guide = Get<Level2Guide>(); guide && std::exchange(guide->isShowGuide, false))
        guide->ShowStep3();
}

void Level::OnCastleOwnerChange(Ref<Castle>, OwnState previous, OwnState next) const
{
    const auto guide = Get<Level1Guide>();
    // Only taking a neutral castle counts. One won from the enemy does not bring up step 3.
    if (guide && guide->isShowGuide && previous == OwnState::None && next == OwnState::Our)
        guide->ShowStep3();
}

} // namespace castle
