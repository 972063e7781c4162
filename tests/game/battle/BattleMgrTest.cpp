/*
 * Runs whole fights between mustered islands and checks the rules of the battle manager: who
 * attacks whom, when gates, boxes and skills come into play, how a fight ends and what is left
 * behind. Each test musters units first and starts the arena afterwards, then steps time until a
 * condition or a result. Some tests play single rules with hand-placed units, others random armies
 * from fixed seeds. Bodies, shots and effects come from shared pools, so several tests end by
 * checking that everything went back.
 */
#include "game/battle/BattleTest.h"
#include "game/rules/Global.h"

#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/BulletManager.h"
#include "game/battle/skills/SkillBase.h"
#include "game/battle/skills/SkillFactory.h"
#include "game/fx/EffectManager.h"
#include "support/LogSpy.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int kSwordsman = 1001;
constexpr int kArcher = 1101;
constexpr int kCatapult = 1501;
constexpr int kGiant = 1701;
constexpr int kAssassin = 1901;
constexpr int kLancer = 2001;
constexpr int kHero = 13001;
constexpr int kCrab = 101001;
constexpr int kFrog = 102001;

class BattleMgrTest : public BattleTest {
protected:
    // Drops a summoned squad at a point, as the player's summon button would. The target has to be
    // set before the release, which reads it.
    static void Summon(Vec2 point)
    {
        const auto button = SkillFactory::CreateSkill(3);
        button->SetTargetPos(point);
        button->ReleaseSkill({});
    }

    // Deals exactly the health that is left, so the unit falls by the usual way of damage.
    static void Kill(const UnitPtr& unit) { unit->DecHp(unit->GetHp()); }

    // Every body that is out of the pool belongs to a garrison.
    void ExpectEverythingPutAway()
    {
        // Seven seconds give the last deaths, shots and effects time to finish before the pools
        // are counted.
        RunSeconds(7);
        const int made = Game::islandMgr->tranSoldiersRoot->ChildCount();
        EXPECT_EQ(made - BattleUnitView::PooledCount(),
                  Garrison(arena->home) + Garrison(arena->enemy) + Garrison(arena->neighbour));
        EXPECT_EQ(BulletManager::GetActiveCount(), 0);
        EXPECT_EQ(EffectManager::LiveCount(), 0);
        EXPECT_TRUE(Battle().dyingUnits.empty());
    }

    // Armies of any kinds and levels, and any of what an island may hold.
    void StartRandomFight(RandomSource& dice, bool isApartFromMap = false)
    {
        const auto muster = [&](Ref<Platform> island, std::span<const int> kinds, int most) {
            // The upper end is left out of the range, so the count runs from 0 to the given most,
            // and each unit's number is its kind plus 0 to 28.
            for (int count = dice.Between(0, most + 1); count > 0; count--)
                Arena::Muster(island, kinds[dice.Between(0, static_cast<int>(kinds.size()))] + dice.Between(0, 29));
        };
        muster(arena->home, Arena::kSoldiers, 12);
        muster(arena->home, Arena::kHeroes, 4);
        muster(arena->enemy, Arena::kMonsters, 14);
        muster(arena->enemy, Arena::kLeaders, 2);
        muster(arena->neighbour, Arena::kMonsters, 4);
        for (const int id : {Arena::kTower, Arena::kTomb, Arena::kBarracks, Arena::kHorn, Arena::kBox}) {
            // Each special building appears in about one fight of three. The dice are rolled
            // before the horn is ruled out, so leaving it out does not shift the rolls that
            // follow.
            if (dice.Between(0, 3) == 0 && (!isApartFromMap || id != Arena::kHorn))
                Arena::Muster(arena->enemy, id);
        }
        // Half of the fights have no gate, which a health of 0 stands for.
        const float gateHp = dice.Between(0, 2) == 0 ? 0 : dice.Between(50.0f, 600.0f);
        arena->Start(gateHp, !isApartFromMap && dice.Between(0, 2) == 0);
    }
};

TEST_F(BattleMgrTest, RandomFightsAllEndWithEverythingPutAway)
{
    const LogSpy errors(LogType::Error);
    int wins = 0;
    constexpr int kFights = 100;
    for (int seed = 1; seed <= kFights; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // In one game, so that each fight gets the pools that the last one left.
        Random::Seed(seed);
        arena.emplace(kSides[seed % kSides.size()]);
        RandomSource dice(seed);
        StartRandomFight(dice);
        for (int summons = dice.Between(0, 4); summons > 0; summons--) {
            RunSeconds(dice.Between(0.0f, 4.0f));
            const Vec2 start = arena->home->Position();
            // A share of 1 is the middle of the enemy island, so squads land anywhere from near
            // home to somewhat beyond the enemy.
            Summon(start + (arena->enemy->Position() - start) * dice.Between(0.2f, 1.25f));
        }
        if (dice.Between(0, 4) == 0)
            Battle().Flee();
        ASSERT_TRUE(RunToResult(900).has_value());
        wins += *arena->result ? 1 : 0;
        ExpectEverythingPutAway();
    }
    // The effect pool notes when one effect's hit ends others, which is in order.
    EXPECT_EQ(errors.Count(), errors.Count("特效越界"));
    // With 100 fights the wins must number from 17 to 82. Outside that the random armies would be
    // too lopsided to test both endings.
    EXPECT_GT(wins, kFights / 6);
    EXPECT_LT(wins, kFights * 5 / 6);
}

TEST_F(BattleMgrTest, OneSeedGivesOneFightAtEitherSpeed)
{
    // Where everybody stands and with what health, after every second step.
    const auto record = [this](int seed, int speed) {
        StartAfresh(seed);
        RandomSource dice(seed);
        // Lining up, and the strolling of those whom a horn calls, go by the map's clock.
        StartRandomFight(dice, true);
        Global::battleSpeedRatial = speed;
        std::vector<float> trace;
        // Two battle steps take two frames at normal speed and one at double speed, so both
        // records hold samples of the same moments and must match to the last bit.
        for (int steps = 0; steps < 1200 && Global::GameStatus == GAMESTATUS::FIGHTING; steps += 2) {
            for (const bool isPlayer : {true, false}) {
                for (const UnitPtr& unit : Battle().GetAllBattleUnit(isPlayer))
                    trace.insert(trace.end(), {unit->Position().x, unit->Position().y, unit->GetHp()});
            }
            for (int frame = 0; frame < 2 / speed; frame++) {
                // As the rest of the game does between steps.
                Random::Value();
                RunFrames();
            }
        }
        return trace;
    };
    for (int seed = 1; seed <= 5; seed++)
        EXPECT_TRUE(record(seed, 1) == record(seed, 2)) << "seed " << seed;
}

TEST_F(BattleMgrTest, WhileTheGateStandsOnlyTheDefendersShootAndNoClockOfASkillRuns)
{
    DefineDummy();
    const UnitPtr hero = Arena::Muster(arena->home, kHero);
    const UnitPtr guard = Place(arena->enemy, kDummy, {-2, 0});
    Place(arena->enemy, kFrog, {-1.5f, 0});
    arena->Start(400);
    const float readiness = hero->Skill()->CdPercent();

    // The hero wears down the gate while the frog shoots him over it. The dummy, which does not
    // shoot, finds no target until the gate has fallen.
    ASSERT_TRUE(RunUntil([] { return Battle().battleDoor->Hp() < 100; }));
    EXPECT_LT(hero->GetHp(), hero->cfg->hp);
    EXPECT_EQ(guard->AttackTarget(), nullptr);
    EXPECT_EQ(hero->Skill()->CdPercent(), readiness);

    ASSERT_TRUE(RunUntil([] { return Battle().IsDoorBroken(); }));
    EXPECT_FALSE(Battle().battleDoor->IsShow());
    EXPECT_EQ(guard->AttackTarget(), hero);
    // The skill's clock starts only when the gate is down, so the cast has to come within 3.4
    // seconds of that moment.
    EXPECT_TRUE(RunUntil([&] { return hero->State() == BattleUnitState::Skill; }, 3.4f));
}

TEST_F(BattleMgrTest, AttackersOpenTheirOwnGateAndBreakTheEnemysWhichGrowsBackAfterTheWin)
{
    for (const Dir march : kSides) {
        SCOPED_TRACE(static_cast<int>(march));
        arena.emplace(march);
        Arena::Muster(arena->home, kSwordsman, 4);
        Arena::Muster(arena->enemy, kCrab);
        arena->Start(300);
        const Ref<Door> gate = Battle().battleDoor;

        ASSERT_TRUE(RunUntil([&] { return gate->Hp() < 100; }));
        EXPECT_TRUE(Battle().myDoor->IsOpen());
        EXPECT_FALSE(gate->IsOpen());
        ASSERT_TRUE(RunUntil([&] { return !gate->IsShow(); }));

        // The result is empty when the time runs out, and an empty one equals neither true nor
        // false, so a fight that never ends fails here too.
        EXPECT_EQ(RunToResult(), true);
        EXPECT_TRUE(gate->IsShow());
        EXPECT_FALSE(gate->IsOpen());
        // The gate is back in full size and shut, yet its health stays 0 until a new fight gives
        // it some.
        EXPECT_EQ(gate->node->Scale().x, 1);
        EXPECT_EQ(gate->Hp(), 0);
    }
}

TEST_F(BattleMgrTest, PauseHoldsUnitsAndProjectiles)
{
    DefineDummy();
    Place(arena->home, kArcher, {-1, 0});
    const UnitPtr target = Place(arena->enemy, kDummy, {1, 0});
    arena->Start();
    // The pause begins with a shot in the air. It must hang there for two seconds and hit shortly
    // after the fight goes on.
    ASSERT_TRUE(RunUntil([] { return BulletManager::GetActiveCount() > 0; }));
    Battle().SetIsPaused(true);
    RunSeconds(2);
    EXPECT_EQ(target->GetHp(), kDummyHp);
    Battle().SetIsPaused(false);
    RunSeconds(0.5f);
    EXPECT_LT(target->GetHp(), kDummyHp);
}

TEST_F(BattleMgrTest, AssassinsAndSummonsTakeOnTheGateWhenNobodyElseIsLeft)
{
    for (const bool isAssassin : {true, false}) {
        StartAfresh();
        const UnitPtr soldier = Arena::Muster(arena->home, kSwordsman);
        // A count of 0 musters nobody, so this one loop covers the assassin and, further down, the
        // summoned squad.
        Arena::Muster(arena->home, kAssassin, isAssassin ? 1 : 0);
        Arena::Muster(arena->enemy, kCrab);
        arena->Start(200);
        if (!isAssassin)
            Summon(arena->home->node->Position());
        RunSeconds(2);
        for (const UnitPtr& unit : Battle().GetAllBattleUnit(true))
            EXPECT_EQ(unit->HasValidAttackDoor(), unit == soldier);
        Kill(soldier);
        EXPECT_TRUE(RunUntil([] { return Battle().IsDoorBroken(); }));
        EXPECT_TRUE(RunToResult().has_value());
    }
}

TEST_F(BattleMgrTest, TheBoxIsSmashedLastAndTheWinWaitsForItsReward)
{
    Arena::Muster(arena->home, kSwordsman, 2);
    const UnitPtr box = Arena::Muster(arena->enemy, Arena::kBox);
    const UnitPtr crab = Arena::Muster(arena->enemy, kCrab);
    arena->Start();
    EXPECT_EQ(CountFighting(false, Arena::kBox), 0);
    ASSERT_TRUE(RunUntil([] { return CountFighting(false, Arena::kBox) == 1; }));
    EXPECT_FALSE(crab->IsAlive());
    // The box takes its health from the attackers: three times the summed attack of the two
    // swordsmen.
    EXPECT_EQ(box->GetHp(), 3 * 2 * Row(kSwordsman).att);

    ASSERT_TRUE(RunUntil([] { return Global::GameStatus == GAMESTATUS::WIN; }));
    // The reward has been collected by the time the status turns to a win.
    EXPECT_EQ(boxes->collected, 1);
    const Sprite bursting = box->View()->showSp->GetSprite();
    RunSeconds(0.5f);
    // The picture has changed half a second later, so the bursting plays on after the fight is
    // won.
    EXPECT_NE(box->View()->showSp->GetSprite(), bursting);
    EXPECT_EQ(RunToResult(), true);
    ExpectEverythingPutAway();
}

TEST_F(BattleMgrTest, BothSidesFallingTogetherIsAWinUnlessABoxIsLeft)
{
    for (const bool hasBox : {false, true}) {
        StartAfresh();
        const UnitList lastTwo{Arena::Muster(arena->home, kSwordsman), Arena::Muster(arena->enemy, kCrab)};
        const UnitPtr box = Arena::Muster(arena->enemy, Arena::kBox, hasBox ? 1 : 0);
        arena->Start();
        // Both fall before another step runs, so the manager sees two empty sides at once.
        std::ranges::for_each(lastTwo, Kill);
        EXPECT_EQ(RunToResult(5), !hasBox);
        // Without a box there is nothing to look at, so the check for full health is skipped
        // before it is reached.
        EXPECT_TRUE(!hasBox || box->GetHp() == box->cfg->hp);
    }
}

TEST_F(BattleMgrTest, NothingHarmsTheWinnersWhileTheyCheer)
{
    const UnitPtr winner = Arena::Muster(arena->home, kSwordsman);
    const UnitPtr crab = Arena::Muster(arena->enemy, kCrab);
    arena->Start();
    Kill(crab);
    // The win is declared a little after the last enemy falls, and the blows must come after that.
    RunSeconds(2.5f);
    ASSERT_EQ(Global::GameStatus, GAMESTATUS::WIN);
    winner->DecHp(1000);
    winner->SetPoison(4, 1, 1000);
    winner->SetStone(10);
    RunSeconds(5);
    EXPECT_EQ(winner->GetHp(), winner->cfg->hp);
    EXPECT_FALSE(winner->IsStone());
    EXPECT_EQ(Garrison(arena->home), 1);
}

TEST_F(BattleMgrTest, LossesPutHeroesFirstAndAreNeverNegative)
{
    const UnitPtr hero = Arena::Muster(arena->home, kHero);
    const UnitList fallen{Arena::Muster(arena->home, kSwordsman), Arena::Muster(arena->home, kSwordsman), hero};
    // The lancer takes long to kill and deals no damage, so the fight neither ends nor changes the
    // count of losses. The row is changed before he is mustered.
    Row(kLancer).hp = 10'000;
    Row(kLancer).att = 0;
    Arena::Muster(arena->home, kLancer);
    Arena::Muster(arena->enemy, kCrab);
    Arena::Muster(arena->enemy, Arena::kHorn);
    Arena::Muster(arena->neighbour, kCrab, 3);
    arena->Start();
    std::ranges::for_each(fallen, Kill);
    // The horn calls the three crabs of the neighbour to the one already there.
    ASSERT_TRUE(RunUntil([] { return CountFighting(false, kCrab) == 4; }));
    Battle().Flee();

    EXPECT_THAT(Battle().GetMyBattleSoliderDamageInfo(),
                ElementsAre(SoliderData{kHero, 1}, SoliderData{kSwordsman, 2}, SoliderData{kLancer, 0}));
    // One crab lined up and four are standing, so a plain difference would give -3 losses. The
    // count must stop at 0.
    EXPECT_THAT(Battle().GetOtherBattleSoliderDamageInfo(), testing::Each(testing::Field(&SoliderData::count, 0)));
    EXPECT_EQ(RunToResult(), false);
    EXPECT_EQ(Garrison(arena->neighbour), 3);
}

TEST_F(BattleMgrTest, FleeingOrClearingLeavesNobodyBehind)
{
    for (const bool flees : {true, false}) {
        StartAfresh();
        DefineDummy();
        Arena::Muster(arena->home, kDummy);
        for (const int id : {kDummy, Arena::kBox, Arena::kTomb, Arena::kHorn})
            Arena::Muster(arena->enemy, id);
        Arena::Muster(arena->neighbour, kDummy, 2);
        arena->Start();
        // Waits until the horn has drawn the neighbours off their island, so the end of the fight
        // has to send them home as well.
        ASSERT_TRUE(RunUntil([this] { return Garrison(arena->neighbour) == 0; }));
        Summon(arena->home->node->Position());

        flees ? Battle().Flee() : Battle().Clear();
        ExpectEverythingPutAway();
        // Clearing a second time must change nothing, as the garrisons below show. The four on the
        // enemy island are the dummy, the box, the tomb and the horn.
        Battle().Clear();
        EXPECT_EQ(Garrison(arena->home), 1);
        EXPECT_EQ(Garrison(arena->enemy), 4);
        EXPECT_EQ(Garrison(arena->neighbour), 2);
    }
}

TEST_F(BattleMgrTest, AnAuraEndsWithItsFight)
{
    DefineDummy();
    const UnitPtr giant = Place(arena->home, kGiant, {});
    Place(arena->enemy, kDummy, {0.5f, 0});
    arena->Start();
    // Waits until the giant's attack is above its table value, since otherwise the check after the
    // flight would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return giant->getAttack() > giant->cfg->att; }));
    Battle().Flee();
    EXPECT_EQ(giant->getAttack(), giant->cfg->att);
}

TEST_F(BattleMgrTest, TheOpeningSetsTwoOnEachMeleeEnemyAndTheRestOnTheRanged)
{
    const UnitList mine{Place(arena->home, kSwordsman, {-4, 0}), Place(arena->home, kSwordsman, {-5, 0}),
                        Place(arena->home, kSwordsman, {-6, 0}), Place(arena->home, kHero, {-7, 0})};
    const UnitPtr crab = Arena::Muster(arena->enemy, kCrab);
    const UnitPtr frog = Arena::Muster(arena->enemy, kFrog);
    arena->Start();
    UnitList targets;
    std::ranges::transform(mine, std::back_inserter(targets), &BattleUnit::AttackTarget);
    // The first two swordsmen fill the two places at the crab, so the third goes for the frog. The
    // hero at the back takes the crab all the same and is not bound by that limit.
    EXPECT_THAT(targets, ElementsAre(crab, crab, frog, crab));
    EXPECT_EQ(crab->AttackTarget(), mine[0]);
}

TEST_F(BattleMgrTest, AShooterPrefersWhoIsCloseThenTheMeleeAndOverAGateOnlyWhoIsInRange)
{
    const UnitPtr shooter = Place(arena->home, kCatapult, {-3, 0});
    const UnitPtr closeFrog = Place(arena->enemy, kFrog, {-2.5f, 0});
    const UnitPtr frog = Place(arena->enemy, kFrog, {-1, 0});
    const UnitPtr farFrog = Place(arena->enemy, kFrog, {2.5f, 0});
    const UnitPtr farCrab = Place(arena->enemy, kCrab, {2.5f, 1});
    const auto choice = [&](const UnitList& candidates) { return Battle().FindRemoteUnitTarget(*shooter, candidates); };
    arena->Start();
    // The close frog wins over the crab. Without it, the far crab wins over a nearer frog, and
    // among frogs the nearer one is taken. A lone far frog is still chosen, since no gate limits
    // the range.
    EXPECT_EQ(choice({farCrab, frog, closeFrog}), closeFrog);
    EXPECT_EQ(choice({farCrab, frog}), farCrab);
    EXPECT_EQ(choice({farFrog, frog}), frog);
    EXPECT_EQ(choice({farFrog}), farFrog);

    // Giving the gate health puts it back between the sides. Now range decides before kind, and
    // the answer is null when nobody is within reach.
    Battle().battleDoor->SetHp(100);
    EXPECT_EQ(choice({farCrab, frog}), frog);
    EXPECT_EQ(choice({farCrab, farFrog}), nullptr);
}

} // namespace
