/*
 * Fires skills in small staged fights and reads their work from the health, states and targets of
 * the units around the caster. Stage restarts the game and sets up a caster, a hurt ally, three
 * enemies in a cluster and a distant one that serves as the control. The helpers then compare
 * losses and states with the numbers in the skill's own row, so the tests follow the config sheet.
 * The later tests leave Stage aside and muster garrisons directly, for buildings that act during,
 * after or between fights.
 */
#include "game/battle/BattleTest.h"
#include "game/rules/Global.h"

#include "game/battle/BattleUnitView.h"
#include "game/battle/skills/SkillBase.h"
#include "game/battle/skills/SkillFactory.h"
#include "support/LogSpy.h"

#include <algorithm>

namespace {

// The caster's blows do no damage, so that whatever happens is the skill's doing.
class SkillsTest : public BattleTest {
protected:
    // The ally starts with this loss, so healing shows as a smaller one: a heal of 200 leaves it
    // 800 short.
    static constexpr float kAllyWound = 1000;

    // The caster, a hurt ally beside it, three enemies close together just ahead, and one far off.
    void Stage(int casterId)
    {
        // The order matters: the restart comes first, then the rows, and only then the units that
        // are made from them.
        StartAfresh();
        DefineDummy();
        Row(casterId).att = 0;
        // Replaces the 100 that DefineDummy has just set, so it has to follow that call.
        Row(kDummy).attBack = SkillCfgMgr::Instance().GetDataByID(Row(casterId).skillId)->type == 7 ? 0 : 100;
        caster = Place(arena->home, casterId, {-2, 0});
        ally = Place(arena->home, kDummy, {-2, 0.5f});
        // The first is the caster's target; the other two stand within about 0.15 of it, close
        // enough to share an area or a splash. The far one is some 4 units away and has to stay
        // untouched.
        near = {Place(arena->enemy, kDummy, {-1.6f, 0}), Place(arena->enemy, kDummy, {-1.5f, 0.1f}),
                Place(arena->enemy, kDummy, {-1.5f, -0.1f})};
        far = Place(arena->enemy, kDummy, {2.5f, 0});
        arena->Start();
        ally->DecHp(kAllyWound);
        // With the ally as their target, a taunt is visible as a switch to the caster.
        for (const UnitPtr& enemy : near)
            enemy->SetAttackTarget(ally);
        caster->SetAttackTarget(near[0]);
    }

    // Works for dummies only, as it measures from their full health. The small tolerance absorbs
    // the rounding of float damage.
    static bool HasLost(const UnitPtr& unit, float hp) { return std::abs(kDummyHp - unit->GetHp() - hp) < 0.01f; }
    // A damage of 0 is useful too: it says that none of the four enemies has lost health.
    bool IsAreaHurt(float damage) const
    {
        return std::ranges::all_of(near, [=](const UnitPtr& unit) { return HasLost(unit, damage); }) && HasLost(far, 0);
    }
    // The full blow is expected on the caster's target and the splash on its two neighbours.
    bool IsSplashed(float full, float splash) const
    {
        return HasLost(near[0], full) && HasLost(near[1], splash) && HasLost(near[2], splash) && HasLost(far, 0);
    }
    // Takes a state query such as IsDizzy as a member pointer; it must hold for the three near
    // enemies and not for the far one.
    bool IsArea(bool (BattleUnit::*has)() const) const { return std::ranges::all_of(near, has) && !(*far.*has)(); }

    // Summoned, and past their birth.
    static bool AreFighting(float id, int count = 1)
    {
        // The count must match exactly, so a summon too many fails as well. The id is a float
        // because it comes straight from a skill's parameters.
        return count == std::ranges::count_if(Battle().GetAllBattleUnit(true), [=](const UnitPtr& unit) {
                   return unit->id == static_cast<int>(id) && unit->IsSummoned() && unit->AttackTarget();
               });
    }

    UnitPtr caster;
    UnitPtr ally;
    UnitList near;
    UnitPtr far;
};

TEST_F(SkillsTest, EachKindDoesItsJobAndItsCasterFightsOn)
{
    // The conditions below capture this by reference and it is filled anew for every case, so they
    // read the parameters of the case that is running.
    SkillCfg row;
    const auto dizzy = &BattleUnit::IsDizzy;
    const auto taunted = [&] { return std::ranges::count(near, caster, &BattleUnit::AttackTarget); };
    struct Case {
        int kind;
        int casterId;
        std::function<bool()> isDone;
    };
    // Pairs a skill kind with a caster that has it and with the sign that it worked. For kind 13,
    // a parm1 of 2 would mean three frozen enemies: the target and two more. For kind 29, the
    // target takes parm1 twice and its neighbours nothing.
    const Case cases[] = {
        {1, 1101, [&] { return caster->GetAttackSpeedRate() == row.parm1; }},
        {2, 1201, [&] { return taunted() == row.parm1; }},
        {4, 1401, [&] { return HasLost(ally, kAllyWound - row.parm2); }},
        {4, 403001, [&] { return HasLost(ally, kAllyWound - row.parm2); }},
        {5, 107001, [&] { return ally->GetAttackSpeedRate() == row.parm2 && caster->GetAttackSpeedRate() == 1; }},
        {6, 503001, [&] { return AreFighting(row.parm1, 2) && AreFighting(row.parm3, 2); }},
        {7, 22001, [&] { return HasLost(near[1], row.parm2) && HasLost(far, 0); }},
        {8, 15001, [&] { return IsAreaHurt(row.parm1 * row.parm3); }},
        {9, 103001, [&] { return caster->State() == BattleUnitState::Skill; }},
        {10, 16001, [&] { return IsAreaHurt(row.parm3) && IsArea(dizzy); }},
        {11, 1901, [&] { return caster->AttackTarget() != near[0] && caster->Position().x > near[0]->Position().x; }},
        {12, 1501, [&] { return IsAreaHurt(row.parm2); }},
        {13, 1301, [&] { return std::ranges::count_if(near, &BattleUnit::IsFrozen) == 1 + row.parm1; }},
        {14, 110001, [&] { return ally->GetAttackSpeedRate() == row.parm3 && far->GetAttackSpeedRate() == 1; }},
        {15, 11001, [&] { return IsAreaHurt(row.parm2); }},
        {16, 502001, [&] { return caster->IsBloodlust() && caster->GetAttackSpeedRate() == row.parm2; }},
        {17, 401001, [&] { return IsSplashed(row.parm2, row.parm3); }},
        {18, 21001, [&] { return AreFighting(row.parm1) && far == Battle().GetHeroById(8101)->AttackTarget(); }},
        {19, 106001, [&] { return IsAreaHurt(row.parm2 * row.parm4); }},
        {20, 20001, [&] { return AreFighting(row.parm1) && HasLost(near[2], row.parm4) && IsArea(dizzy); }},
        {21, 13001, [&] { return IsAreaHurt(row.parm2); }},
        {22, 19001, [&] { return IsArea(dizzy) && IsAreaHurt(0); }},
        {23, 12001, [&] { return IsAreaHurt(row.parm2); }},
        {24, 14001, [&] { return IsAreaHurt(row.parm3) && IsArea(dizzy); }},
        {25, 18001, [&] { return HasLost(ally, kAllyWound - row.parm2); }},
        {26, 17001, [&] { return AreFighting(row.parm1) && !Battle().GetHeroById(8201)->IsCanHeal(); }},
        {27, 404001, [&] { return AreFighting(row.parm1); }},
        {28, 504001, [&] { return IsArea(dizzy) && IsAreaHurt(0); }},
        {29, 402001, [&] { return IsSplashed(2 * row.parm1, 0); }},
        {30, 505001, [&] { return IsAreaHurt(row.parm2); }},
        {31, 105001, [&] { return IsSplashed(row.parm2, row.parm3); }},
        {32, 506001, [&] { return IsArea(&BattleUnit::IsStone); }},
        {100, Arena::kBarracks, [&] { return AreFighting(row.parm1); }},
    };
    const LogSpy errors(LogType::Error);
    for (const Case& test : cases) {
        SCOPED_TRACE("kind " + std::to_string(test.kind));
        Stage(test.casterId);
        // The kind is asserted, so that a caster given another skill in the sheet stops the test
        // instead of being judged by the wrong condition.
        row = *caster->Skill()->GetSkillCfg();
        ASSERT_EQ(row.type, test.kind);
        // The sign must be absent at first, or finding it later would prove nothing.
        EXPECT_FALSE(test.isDone());
        EXPECT_TRUE(RunUntil(test.isDone, 15));
        EXPECT_TRUE(RunUntil([&] { return caster->State() != BattleUnitState::Skill; }, 3));
    }
    EXPECT_EQ(errors.Count(), 0);
}

// A ladder rival's hero calls up the player's kinds, and what it calls wears the rival's colours as the rest do.
TEST_F(SkillsTest, WhatALadderRivalSummonsWearsItsColours)
{
    for (const int hero : {21001, 17001}) {
        SCOPED_TRACE(hero);
        Stage(hero);
        // Marked before its skill fires, since the summons take their look from the caster's mark.
        caster->MarkPvpEnemry();
        const SkillCfg row = *caster->Skill()->GetSkillCfg();
        ASSERT_TRUE(RunUntil([&] { return AreFighting(row.parm1); }, 15));
        for (const UnitPtr& unit : Battle().GetAllBattleUnit(true)) {
            // The caster and the ally are in this list too, and the ally's kind is not under test.
            if (unit->IsSummoned()) {
                EXPECT_EQ(unit->View()->Res(), unit->cfg->res + "_rival");
            }
        }
    }
}

// Kinds 17 and 29 have then noted no target, and 3, 12 and 14 are made for firing without a cast.
TEST_F(SkillsTest, ACastThatNoTriggerAskedForStillEnds)
{
    constexpr int kCaster = 401001;
    for (const int skillId : {3, 151, 171, 40101, 40201}) {
        SCOPED_TRACE(skillId);
        Stage(kCaster);
        // A kind other than the one staged, so that no unit of it exists yet and its row can still
        // be changed.
        SoldiersCfg& row = Row(402001);
        row.skillId = skillId;
        row.att = 0;
        const UnitPtr unit = Battle().AddBattleUnit(row.ID, caster->Position(), true);
        // Cast directly, without the trigger that would have chosen a target.
        unit->ReleaseSkill();
        EXPECT_TRUE(RunUntil([&] { return unit->State() == BattleUnitState::Attack; }, 4));
    }
}

TEST_F(SkillsTest, AHerosSkillIsFirstReadyAfterThreeSecondsAndThenWaitsInFull)
{
    Stage(13001);
    // Keeps the skill from firing by itself, so that it can be seen to stay ready and unused at
    // 7.9 s.
    Global::isMyHandSkillAutoRelease = false;
    const SkillBase& skill = *caster->Skill();
    RunSeconds(2.9f);
    EXPECT_LT(skill.CdPercent(), 1);
    RunSeconds(5);
    EXPECT_EQ(skill.CdPercent(), 1);
    EXPECT_TRUE(IsAreaHurt(0));

    caster->ReleaseSkill();
    ASSERT_TRUE(RunUntil([&] { return !skill.IsInReleaseState; }, 3));
    // The wait counts from the end of the release: half of triggerData later the share must be a
    // half, whatever the row's number is.
    RunSeconds(skill.GetSkillCfg()->triggerData / 2);
    EXPECT_NEAR(skill.CdPercent(), 0.5f, 0.01f);
}

TEST_F(SkillsTest, TheSummonButtonWorksOnlyInAFight)
{
    const int bodies = Game::islandMgr->tranSoldiersRoot->ChildCount();
    // No fight has started, so the call must leave no body under the root.
    SkillFactory::CreateSkill(3)->ReleaseSkill({});
    EXPECT_EQ(Game::islandMgr->tranSoldiersRoot->ChildCount(), bodies);

    Stage(1101);
    const auto button = SkillFactory::CreateSkill(3);
    button->SetTargetPos(far->Position());
    button->ReleaseSkill({});
    EXPECT_TRUE(RunUntil([] { return AreFighting(Arena::kMilitia); }, 1));
}

TEST_F(SkillsTest, ATombGivesUpItsDeadOnlyOnceTheDefendersAreGone)
{
    DefineDummy();
    Arena::Muster(arena->home, kDummy);
    const UnitPtr guard = Arena::Muster(arena->enemy, kDummy);
    const SkillCfg row = *Arena::Muster(arena->enemy, Arena::kTomb)->Skill()->GetSkillCfg();
    arena->Start();
    RunSeconds(10);
    // Neither the tomb nor any of its dead is listed while the guard stands.
    EXPECT_EQ(Battle().GetAllBattleUnit(false), UnitList{guard});
    guard->DecHp(kDummyHp);
    RunSeconds(40);
    EXPECT_EQ(CountFighting(false, static_cast<int>(row.parm1)), row.parm2);
}

TEST_F(SkillsTest, BetweenFightsABarracksRefillsItsGarrisonAndNoMore)
{
    constexpr int kCrabs = 3;
    // The garrison is read from the stage's row, so the row is changed before the units are added.
    StageCfgMgr::Instance().Dict().At(arena->enemy->StageId()).soldiers = Format("101001-{0}", kCrabs);
    arena->enemy->AddBattleUnits();
    Arena::Muster(arena->enemy, Arena::kBarracks);
    for (int i = 0; i < kCrabs; i++)
        arena->enemy->RemoveBattleUnit(101001);
    ASSERT_GT(arena->enemy->DeadBattleUnitCount(), 1);

    // The fight has not started, so this is time between fights.
    RunSeconds(60);
    EXPECT_EQ(arena->enemy->DeadBattleUnitCount(), 0);
    // Summons would fade at the end of the next fight.
    Arena::Muster(arena->home, kDummy);
    arena->Start();
    EXPECT_TRUE(std::ranges::none_of(Battle().GetAllBattleUnit(false), &BattleUnit::IsSummoned));
}

TEST_F(SkillsTest, TheHornCallsTheNeighboursButNotTheirBuildings)
{
    constexpr int kCrab = 101001;
    DefineDummy();
    Arena::Muster(arena->home, kDummy);
    Arena::Muster(arena->enemy, Arena::kHorn);
    Arena::Muster(arena->neighbour, kCrab, 3);
    Arena::Muster(arena->neighbour, Arena::kTower);
    arena->Start();
    // The attacked island has no crabs of its own, so three fighting crabs must be the
    // neighbour's. The garrison of 1 left there is the tower.
    EXPECT_TRUE(RunUntil([] { return CountFighting(false, kCrab) == 3; }, 15));
    EXPECT_EQ(Garrison(arena->neighbour), 1);
    EXPECT_TRUE(arena->neighbour->GetDoor(Dir::Left)->IsOpen());
}

} // namespace
