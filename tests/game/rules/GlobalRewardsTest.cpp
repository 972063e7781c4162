/*
 * Checks what a stage pays, how a loss reduces it, how rewards reach the player and what skipping
 * a wait costs. Stage rows are written into the config table first, because the reward functions
 * look them up by stage number. A result then carries its list of rewards through the loss rule,
 * and granting adds such a list to the player's saved amounts.
 */
#include "game/rules/GlobalRewards.h"

#include "game/army/ResultParam.h"
#include "game/config/ConfigTables.h"
#include "game/rules/BattleUnitType.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Rewards = PlayerTest;

TEST_F(Rewards, AStagePaysWhatItListsAndOnlyItsFirstChips)
{
    // Chips are written as id-count, while RewardInfo takes the count before the id. The id
    // decides the kind: 101 is a hero, 10 a soldier. Amounts left at zero produce no entry, and a
    // stage without a row gives an empty list.
    StageCfgMgr::Instance().Dict().Set(5, {.wood = 120, .medal = 3, .chips = "101-5;102-3"});
    StageCfgMgr::Instance().Dict().Set(6, {.chips = "10-5"});

    EXPECT_THAT(Global::GetStageRewardInfosByStage(5),
                ElementsAre(RewardInfo{PropType::Wood, 120}, RewardInfo{PropType::Medal, 3},
                            RewardInfo{PropType::HeroChip, 5, 101}));
    EXPECT_THAT(Global::GetStageRewardInfosByStage(6), ElementsAre(RewardInfo{PropType::SoldiersChip, 5, 10}));
    EXPECT_THAT(Global::GetStageRewardInfosByStage(7), IsEmpty());
}

TEST_F(Rewards, ALossPaysByTheShareOfTheEnemyDestroyed)
{
    constexpr int kCrab = 101001;
    constexpr int kElite = 401001;
    constexpr int kBoss = 501001;
    // The share is not a plain head count. Four of ten equal units pay 400, but one elite and one
    // boss out of eleven units pay 375, and one of two bosses pays 250. With no losses at all the
    // minimum of 50 is paid.
    const struct {
        const char* garrison;
        std::vector<SoliderData> losses;
        int paidOf1000;
    } cases[] = {
        {"101001-10", {{kCrab, 4}}, 400},
        {"101001-10", {}, 50},
        {"101001-8;401001-2", {{kCrab, 4}, {kElite, 1}}, 500},
        {"501001-1;101001-8;401001-2", {{kCrab, 8}, {kElite, 2}, {kBoss, 1}}, 1000},
        {"501001-1;101001-8;401001-2", {{kElite, 1}, {kBoss, 1}}, 375},
        {"501001-2", {{kBoss, 1}, {801001, 6}}, 250},
    };
    for (const auto& [garrison, losses, paid] : cases) {
        StageCfgMgr::Instance().Dict().Set(5, {.soldiers = garrison});
        ResultParam result{.stageId = 5, .rewardInfos = {{PropType::Gold, 1000}}};
        EXPECT_EQ(Global::CalcStageFailRewards(result, losses).at(0).RewardCount, paid) << garrison;
    }

    // Without a stage row there is no share to work out, so the gold stays whole. The minimum of
    // 50 applies to each reward and lifts 3 medals to 50; a win skips the rule and keeps its 3.
    ResultParam withoutRow{.stageId = 6, .rewardInfos = {{PropType::Gold, 1000}, {PropType::Medal, 3}}};
    EXPECT_THAT(Global::CalcStageFailRewards(withoutRow, {}),
                ElementsAre(RewardInfo{PropType::Gold, 1000}, RewardInfo{PropType::Medal, 50}));
    ResultParam win{.stageId = 5, .isWin = true, .rewardInfos = {{PropType::Medal, 3}}};
    EXPECT_EQ(Global::CalcStageFailRewards(win, {}).at(0).RewardCount, 3);
}

TEST_F(Rewards, AreGrantedMultipliedAndSaved)
{
    // Entries of the same type add up before the player sees them: (100 + 10) * 2 = 220 gold on
    // top of 1000. The factor also applies to diamonds, chips and cards.
    Global::AddRewardsToUser({{PropType::Gold, 100},
                              {PropType::Medal, 3},
                              {PropType::Gold, 10},
                              {PropType::Wood, 30},
                              {PropType::Diamond, 1},
                              {PropType::Soldiers, 9},
                              {PropType::Hero, 7, 110},
                              {PropType::HeroChip, 4, 110},
                              {PropType::DoubleGoldCard, 5}},
                             2);
    // The amounts are read after a restart, so they must have been saved by the grant itself.
    Restart();

    EXPECT_EQ(Game::user->Gold(), 1220);
    EXPECT_EQ(Game::user->Wood(), 1060);
    EXPECT_EQ(Game::user->Diamond(), 22);
    EXPECT_EQ(Game::user->Medal(), 6);
    EXPECT_EQ(Game::user->DoubleGoldCardCount(), 10);
    EXPECT_EQ(Game::user->GetChipCount(110), 8);
    EXPECT_EQ(Game::user->GetPopulationCount(false), 10);
}

// Every started stretch of about 190 seconds costs a whole diamond: 190 seconds cost 1 and 191
// cost 2. A wait that is already over costs nothing.
TEST(SkipWaitPrice, IsAbout19DiamondsAnHourAndNeverBelow0)
{
    // The last three come out one lower or higher when the factors are multiplied in another order, or two of them
    // are taken together first; the very last does for every such order.
    const int cases[][2] = {{0, 0},       {1, 1},      {190, 1},     {191, 2},     {600, 4},      {3600, 19},
                            {36000, 190}, {-36000, 0}, {86192, 454}, {91139, 479}, {290351, 1526}};
    for (const auto& [seconds, diamonds] : cases)
        EXPECT_EQ(Global::GetSkipWaitDiamond(seconds), diamonds) << seconds;
}
