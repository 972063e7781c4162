/*
 * Unlocks the achievement once the army is large enough. The list in memory stops repeated reports
 * within a run, and the preference, written when a report is taken, carries the unlock over to
 * later runs through Init.
 */
#include "game/services/AchievementMgr.h"

#include <algorithm>

#include "device/AchievementService.h"
#include "device/AppSettings.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Statics.h"

namespace {

constexpr int kSoldiersNeeded = 20;
constexpr int kReported = 1;
constexpr double kCompletePercent = 100;

const std::string& SoldiersAchievementId()
{
    return Services::Settings().Text("achievements.twentySoldiers");
}

} // namespace

const StaticReset AchievementMgr::reset{Lifetime::Run, unlockedList};

void AchievementMgr::Init()
{
    if (Services::Prefs().GetInt(SoldiersAchievementId()) == kReported)
        Save(SoldiersAchievementId());
}

bool AchievementMgr::IsLocked(const std::string& id)
{
    return std::ranges::find(unlockedList, id) == unlockedList.end();
}

void AchievementMgr::Unlock(const std::string& id)
{
    // Saved before the report, so that further soldier changes do not send it again while the
    // answer is pending. A refused report leaves the preference unset, so a later run can try
    // again.
    Save(id);
    Services::Achievements().ReportProgress(id, kCompletePercent, [id](bool isTaken) {
        if (isTaken)
            Services::Prefs().SetInt(id, kReported);
    });
}

void AchievementMgr::OnSoldiersChange(int soldierCount)
{
    if (soldierCount >= kSoldiersNeeded && IsLocked(SoldiersAchievementId()))
        Unlock(SoldiersAchievementId());
}

void AchievementMgr::Save(const std::string& id)
{
    unlockedList.push_back(id);
}
