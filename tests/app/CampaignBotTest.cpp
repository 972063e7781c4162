#include "game/config/ConfigTables.h"
#include "play/Bot.h"
#include "support/WholeGameTest.h"

#include <iostream>

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kGroupsWithoutWaiting = 3;
// A player who levels nothing up gets no further than this group.
constexpr int kLastGroupWithoutLevels = 8;

class CampaignBotTest : public WholeGameTest {
protected:
    CampaignBot::Outcome Campaign(CampaignBot::Options options)
    {
        CampaignBot bot(driver, options);
        const CampaignBot::Outcome outcome = bot.Play();
        CampaignBot::Print(std::cout, outcome);
        return outcome;
    }
};

TEST_F(CampaignBotTest, AFreePlayerGetsThroughEveryGroupWithLittleWaiting)
{
    const CampaignBot::Outcome outcome = Campaign({.patienceSeconds = kDay});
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
    const CampaignBot::Outcome outcome = Campaign({.levelsUp = false, .patienceSeconds = kDay});
    EXPECT_FALSE(outcome.isFinished);
    ASSERT_FALSE(outcome.groups.empty());
    EXPECT_LE(outcome.groups.back().number, kLastGroupWithoutLevels);
    for (const CampaignBot::Group& group : outcome.groups) {
        EXPECT_TRUE(group.number > kGroupsWithoutWaiting || group.waitedSeconds == 0) << group.number;
    }
}

// With an empty camp and nothing to pay for soldiers, it loses what it tries and then can only wait.
TEST_F(CampaignBotTest, ABotThatRunsOutOfPatienceStops)
{
    Play("save mayor\nsave disbanded");
    const CampaignBot::Outcome outcome = Campaign({.patienceSeconds = 0});
    EXPECT_FALSE(outcome.isFinished);
    ASSERT_EQ(outcome.groups.size(), 1);
    EXPECT_EQ(outcome.groups[0].number, 5);
    EXPECT_EQ(outcome.groups[0].defeats, outcome.groups[0].fights);
    EXPECT_GT(outcome.groups[0].waitedSeconds, 0);
}

} // namespace
