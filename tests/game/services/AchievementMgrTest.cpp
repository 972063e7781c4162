/*
 * Checks that an army of twenty soldiers is reported once, across restarts, and again later if the
 * report could not be written.
 */
#include "game/services/AchievementMgr.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "support/TestServices.h"

namespace {

TEST(AchievementMgr, ReportsTwentySoldiersUntilAReportIsTaken)
{
    TestServices services;
    const auto runWithArmies = [&](std::initializer_list<int> sizes) {
        // Ending the run's statics first means that only what was stored can tell the next run
        // about an earlier report.
        StaticReset::End(Lifetime::Run);
        services.Restart();
        AchievementMgr::Init();
        for (int size : sizes)
            AchievementMgr::OnSoldiersChange(size);
        services->Poll();
        return services.JournalLines("achievements").size();
    };
    EXPECT_EQ(runWithArmies({19}), 0u);

    // A folder with the journal's name makes the write fail.
    const std::string journalInTheWay = services.folder / "achievements.jsonl";
    std::filesystem::create_directory(journalInTheWay);
    runWithArmies({20});
    std::filesystem::remove(journalInTheWay);

    EXPECT_EQ(runWithArmies({20, 21}), 1u);
    EXPECT_EQ(runWithArmies({22}), 1u);
}

} // namespace
