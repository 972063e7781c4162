// Weighs the campaign's islands against the army that a player can have by then. The army comes fresh to each
// island, as after a refill, with every kind and hero that its main building has unlocked.
// With CAMPAIGN_WEIGHING set in the environment, every island of every group is weighed.

#include "game/battle/BattleTest.h"
#include "game/rules/Global.h"

#include "game/city/BuildingType.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/SheetGenCommonFunc.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kLastGroup = 25;
constexpr float kLongestFight = 300;

// What a player has by a stage group.
struct Army {
    int mainLevel = 1;
    int level = 1;
};

// The main building's level during a group: a level opens once the group that its row asks for is passed.
int MainLevelDuring(int group)
{
    int level = 1;
    while (const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level)) {
        if (row->upgradeStage == 0 || row->upgradeStage >= group)
            break;
        level++;
    }
    return level;
}

// The level of the soldiers of a free player who puts every medal into them, as the campaign bot does; its heroes
// stay at their first.
int ExpectedLevel(int group)
{
    constexpr int kLevelsAhead = 4;
    return std::min(group + kLevelsAhead, Global::SoldiersMaxLevel);
}

// The boss's island comes last.
std::vector<int> StagesOf(int group)
{
    std::vector<int> stages;
    for (const std::string& island : Split(StageGroupCfgMgr::Instance().GetDataByID(group)->res, ';')) {
        const int stage = ParseInt(Split(island, '-').at(2)).value_or(0);
        if (stage != 0)
            stages.push_back(stage);
    }
    std::ranges::stable_partition(stages, [](int stage) {
        return StageCfgMgr::Instance().GetDataByID(stage)->type != StageType::PassStageGroup;
    });
    return stages;
}

class CampaignBalanceTest : public BattleTest {
protected:
    // The share of the army left after the fight, or nothing when it was lost.
    std::optional<float> Fight(int stage, const Army& army)
    {
        Random::Seed(stage);
        arena.emplace(Dir::Right, stage);
        arena->enemy->AttackEntryDir = Dir::Left;
        arena->enemy->AddBattleUnits();
        const int soldiers = Muster(army);
        const StageCfg& row = *StageCfgMgr::Instance().GetDataByID(stage);
        const std::vector<std::string> gates = Split(row.doorsHp, '-');
        arena->Start(gates.size() == kSides.size() ? ParseFloat(gates[2]).value_or(0) : 0);
        float seconds = 0;
        for (; seconds < kLongestFight && !arena->result; seconds += kFrame)
            RunFrames();
        const std::optional<bool> isWin = arena->result;
        lastFightSeconds = seconds;
        EXPECT_TRUE(isWin.has_value()) << "stage " << stage << " did not end";
        const float left = static_cast<float>(Garrison(arena->home)) / static_cast<float>(soldiers);
        Battle().Clear();
        if (!isWin.value_or(false))
            return std::nullopt;
        return left;
    }

    // Every unlocked kind in even shares of the population, and the heroes that fit.
    int Muster(const Army& army)
    {
        std::vector<int> kinds;
        std::vector<int> heroes;
        for (int level = 1; level <= army.mainLevel; level++) {
            const BuildingCfg* row = MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, level);
            for (const int kind : SheetGenCommonFunc::GetListInt(row->unLockSoldiers, ';'))
                kinds.push_back(kind);
            for (const int kind : SheetGenCommonFunc::GetListInt(row->unLockHero, ';'))
                heroes.push_back(kind);
        }
        const int population =
            MainCityDataMgr::Instance().GetBuildingCfg(BuildingType::MainBuilding, army.mainLevel)->population;
        for (int i = 0; i < population; i++)
            Arena::Muster(arena->home, kinds[i % kinds.size()] * 100 + army.level);
        const size_t fighting = std::min<size_t>(heroes.size(), Global::fightingHeroMaxCount);
        for (size_t i = heroes.size() - fighting; i < heroes.size(); i++)
            Arena::Muster(arena->home, heroes[i] * 100 + 1);
        return population + static_cast<int>(fighting);
    }

    float lastFightSeconds = 0;

    struct Weighing {
        int wins = 0;
        int fights = 0;
        float left = 0; // over the wins
    };

    Weighing Weigh(int group, const Army& army, const std::vector<int>& stages)
    {
        Weighing weighing;
        for (const int stage : stages) {
            const std::optional<float> left = Fight(stage, army);
            weighing.fights++;
            weighing.wins += left ? 1 : 0;
            weighing.left += left.value_or(0);
            std::cout << Format("group {0} stage {1} level {2}: {3} in {4} s\n", group, stage, army.level,
                                left ? Format("won, {0}% left", Math::RoundInt(*left * 100)) : std::string("lost"),
                                Math::RoundInt(lastFightSeconds));
        }
        return weighing;
    }

    static Army Expected(int group) { return {MainLevelDuring(group), ExpectedLevel(group)}; }
};

// The boss of each of these groups falls to the army of its time.
TEST_F(CampaignBalanceTest, EachBossFallsToTheArmyOfItsTime)
{
    const bool isAll = std::getenv("CAMPAIGN_WEIGHING") != nullptr;
    std::vector<int> groups = isAll ? std::vector<int>{} : std::vector{6, 13, 20, kLastGroup};
    for (int group = 1; isAll && group <= kLastGroup; group++)
        groups.push_back(group);
    for (const int group : groups) {
        SCOPED_TRACE("group " + std::to_string(group));
        const std::vector<int> stages = StagesOf(group);
        const Weighing weighing = Weigh(group, Expected(group), isAll ? stages : std::vector{stages.back()});
        std::cout << Format("group {0}: {1} of {2} won, {3}% left on average\n", group, weighing.wins, weighing.fights,
                            Math::RoundInt(weighing.left * 100 / std::max(weighing.wins, 1)));
        EXPECT_EQ(weighing.wins, weighing.fights);
    }
}

} // namespace
