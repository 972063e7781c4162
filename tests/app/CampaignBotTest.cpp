#include "game/config/ConfigTables.h"
#include "play/Bot.h"
#include "support/TempFolder.h"
#include "support/WholeGameTest.h"

#include <iostream>

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kGroupsWithoutWaiting = 3;
// A player who leaves the fights alone wins the first groups all the same, but not those after.
constexpr int kGroupsThatWinThemselves = 2;
// The groups whose bosses fall to the first attack of an army that summons and fires its skills.
constexpr int kGroupsWithBossesTurnedBySkills = 5;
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
        // Where the fights begin to ask something, summons and skills turn them.
        EXPECT_TRUE(group.number > kGroupsWithoutWaiting || group.defeats == 0) << group.number;
        EXPECT_TRUE(group.number > kGroupsWithBossesTurnedBySkills || group.bossDefeats == 0) << group.number;
    }
}

// Such an army still beats the weakest rival of the first ladder list, which it meets later: the bot plays on until
// the ladder opens.
TEST_F(CampaignBotTest, AnArmyLeftAloneInItsFightsLosesSomeOnceTheFirstGroupsArePassed)
{
    constexpr std::uint64_t kSeeds = 2;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const TempFolder folder;
        Driver driver({.dataFolder = folder.Path()}, seed);
        driver.failsOnLoggedFaults = false;
        CampaignBot bot(driver, {.fightsActively = false, .triesLadder = true, .lastGroup = kGroupsWithoutWaiting});
        const CampaignBot::Outcome outcome = bot.Play();
        CampaignBot::Print(std::cout, outcome);
        ASSERT_GE(static_cast<int>(outcome.groups.size()), kGroupsWithoutWaiting) << seed;
        for (const CampaignBot::Group& group : outcome.groups) {
            if (group.number <= kGroupsWithoutWaiting) {
                EXPECT_EQ(group.defeats > 0, group.number > kGroupsThatWinThemselves) << seed << " " << group.number;
            }
        }
        EXPECT_TRUE(outcome.ladder.isTried) << seed;
        EXPECT_TRUE(outcome.ladder.isWon) << seed;
    }
}

TEST_F(CampaignBotTest, APlayerWhoNeverLevelsUpIsStopped)
{
    const CampaignBot::Outcome outcome = Campaign({.levelsUp = false, .patienceSeconds = kDay});
    EXPECT_FALSE(outcome.isFinished);
    ASSERT_FALSE(outcome.groups.empty());
    EXPECT_LE(outcome.groups.back().number, kLastGroupWithoutLevels);
    // From there on the fights ask for levels too.
    for (const CampaignBot::Group& group : outcome.groups) {
        EXPECT_TRUE(group.number > kGroupsThatWinThemselves || group.waitedSeconds == 0) << group.number;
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
