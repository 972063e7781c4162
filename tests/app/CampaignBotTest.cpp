#include "game/config/ConfigTables.h"
#include "play/Bot.h"
#include "support/WholeGameTest.h"

#include <iostream>

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kGroupsWithoutWaiting = 3;
// A player who never levels anything up is stopped there at the latest.
constexpr int kLastGroupWithoutLevels = 8;

class CampaignBotTest : public WholeGameTest {
protected:
    CampaignBot::Outcome Play(CampaignBot::Options options)
    {
        CampaignBot bot(driver, options);
        const CampaignBot::Outcome outcome = bot.Play();
        CampaignBot::Print(std::cout, outcome);
        return outcome;
    }
};

TEST_F(CampaignBotTest, AFreePlayerGetsThroughEveryGroupWithLittleWaiting)
{
    const CampaignBot::Outcome outcome = Play({.patienceSeconds = kDay});
    EXPECT_TRUE(outcome.isFinished);
    EXPECT_EQ(static_cast<int>(outcome.groups.size()), StageGroupCfgMgr::Instance().GetDataCount());
    for (const CampaignBot::Group& group : outcome.groups) {
        EXPECT_GT(group.fights, 0) << group.number;
        EXPECT_LE(group.waitedSeconds, kDay) << group.number;
        EXPECT_TRUE(group.number > kGroupsWithoutWaiting || group.waitedSeconds == 0) << group.number;
    }
}

TEST_F(CampaignBotTest, APlayerWhoNeverLevelsUpIsStopped)
{
    const CampaignBot::Outcome outcome = Play({.levelsUp = false, .patienceSeconds = kDay});
    if (StageGroupCfgMgr::Instance().GetDataCount() >= kLastGroupWithoutLevels) {
        EXPECT_FALSE(outcome.isFinished);
        EXPECT_LE(outcome.groups.back().number, kLastGroupWithoutLevels);
    }
    for (const CampaignBot::Group& group : outcome.groups) {
        EXPECT_TRUE(group.number > kGroupsWithoutWaiting || group.waitedSeconds == 0) << group.number;
    }
}

} // namespace
