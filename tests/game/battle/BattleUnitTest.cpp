/*
 * Checks how single units take damage, carry effects, wear their looks and hand back their bodies,
 * and when a gate closes. The fixture gives a test its arena; units then come from
 * BattleUnit::Create, Place or StartStalemate, and their state is read at once or after a stretch
 * of game time. Rows are edited before the first unit of their kind exists. Where time matters,
 * the checks sit shortly before and after the moment at which something ends.
 */
#include "game/battle/BattleTest.h"

#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleTools.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/fx/FrameAnimator.h"
#include "support/LogSpy.h"

#include <set>

namespace {

constexpr int kArcher = 1101;
constexpr int kShieldbearer = 1201;
constexpr int kCatapult = 1501;
constexpr int kLancer = 2001;

class BattleUnitTest : public BattleTest {
protected:
    // A fight that nobody wins; gives the player's unit.
    UnitPtr StartStalemate()
    {
        // The row has to be set before both musters: its zero attack on either side is what keeps
        // the fight from ending.
        DefineDummy();
        Arena::Muster(arena->enemy, kDummy);
        UnitPtr unit = Arena::Muster(arena->home, kDummy);
        arena->Start();
        return unit;
    }
};

// Attack is 100 and defence 10 throughout, so the differences come from the attacker's kind and
// row: the lancer does twice the shieldbearer's 62.5 and the catapult half of it, while against
// the gate the catapult does three times what the others do.
TEST_F(BattleUnitTest, DamageFollowsDefenceAndClass)
{
    for (const int id : {kShieldbearer, kLancer, kCatapult})
        Row(id).att = 100;
    Row(kArcher).def = 10;
    Row(kCatapult).matchup = {SoldiersType::Archer};
    const UnitPtr target = BattleUnit::Create(kArcher, false);
    const Door& gate = *arena->enemy->GetDoor(Dir::Left);

    for (const auto& [id, toUnit, toGate] :
         {std::tuple(kShieldbearer, 62.5f, 100.0f), {kLancer, 125.0f, 100.0f}, {kCatapult, 31.25f, 300.0f}}) {
        const UnitPtr attacker = BattleUnit::Create(id, true);
        EXPECT_FLOAT_EQ(BattleTools::CalcDamage(*attacker, *target), toUnit) << id;
        EXPECT_FLOAT_EQ(BattleTools::CalcDoorDamage(*attacker, gate), toGate) << id;
    }
}

TEST_F(BattleUnitTest, AnIdWithoutARowIsLoggedAndMakesNothing)
{
    const LogSpy errors(LogType::Error);
    // Compared again after the failed call, so that a body left behind under the root would show.
    const int bodies = Game::islandMgr->tranSoldiersRoot->ChildCount();
    EXPECT_EQ(BattleUnit::Create(299901, false), nullptr);
    EXPECT_GE(errors.Count("299901"), 1);
    EXPECT_EQ(Game::islandMgr->tranSoldiersRoot->ChildCount(), bodies);
}

TEST_F(BattleUnitTest, SixteenAttackersGetAPlaceEachAndTheNextGoesForTheCentre)
{
    const UnitPtr target = Place(arena->enemy, kDummy, {});
    const UnitPtr attacker = Place(arena->home, kLancer, {2, 0});
    std::set<int> angles;
    for (int i = 0; i < 16; i++) {
        // Every call hands out another place, even though the same attacker asks.
        const Vec2 offset = target->GetOneAttackPoint(*attacker) - target->Position();
        EXPECT_NEAR(offset.Length(), 0.4f, 1e-4f);
        // The first place faces the attacker, which stands to the right: more than 0.39 of a
        // radius of 0.4 leaves it at most some 13 degrees off the straight line.
        EXPECT_TRUE(i > 0 || offset.x > 0.39f);
        angles.insert(Math::RoundInt(offset.Angle()));
    }
    EXPECT_EQ(angles.size(), 16u);
    EXPECT_EQ(target->GetOneAttackPoint(*attacker), target->Position());
}

TEST_F(BattleUnitTest, ASecondFreezeOrPoisonStartsOverInsteadOfAddingUp)
{
    const UnitPtr unit = StartStalemate();
    unit->SetFrozen(true, 2);
    unit->SetPoison(2, 0.75f, 10);
    RunSeconds(1);
    // Coming after 1 s, the second freeze ends at 3 s, and the checks fall at 2.9 and 3.1. A
    // freeze that did not start over would have ended at 2, and one that added up would last until
    // 4.
    unit->SetFrozen(true, 2);
    unit->SetPoison(9, 0.1f, 500);
    RunSeconds(1.9f);
    EXPECT_TRUE(unit->IsFrozen());
    RunSeconds(0.2f);
    EXPECT_FALSE(unit->IsFrozen());
    EXPECT_FALSE(unit->GetEffectByName("frozen"));
    EXPECT_FALSE(unit->IsPoison());
    // Three blows of 10 and none of 500: the second poison runs with the first one's numbers.
    EXPECT_EQ(unit->GetHp(), kDummyHp - 3 * 10);
}

TEST_F(BattleUnitTest, SurvivorsLookNormalAgain)
{
    const UnitPtr mine = StartStalemate();
    const UnitPtr theirs = Battle().GetAllBattleUnit(false).front();
    mine->SetStone(60);
    theirs->SetBloodlust(true, 60);
    // Both effects were set for 60 seconds, so it is Flee and not their end that puts the
    // materials back.
    Battle().Flee();
    EXPECT_EQ(mine->View()->showSp->GetMaterial(), Material::Default);
    EXPECT_EQ(theirs->View()->showSp->GetMaterial(), Material::Default);
}

// A ladder rival fields the player's kinds, and must not look like the player's army.
TEST_F(BattleUnitTest, ALadderRivalsSoldiersWearItsColoursAndItsHeroesTheirOwn)
{
    constexpr int kWren = 11001;
    constexpr int kVeteranArcher = 1110;
    for (const auto& [id, look] : std::vector<std::pair<int, std::string>>{
             {kArcher, "archer_rival"}, {kVeteranArcher, "archer_l2_rival"}, {kWren, "hero_wren"}}) {
        const UnitPtr unit = BattleUnit::Create(id, false);
        unit->MarkPvpEnemry();
        EXPECT_EQ(unit->View()->Res(), look);
        // The player's unit of the same kind, made right after, still shows its row's look: the
        // mark belongs to the unit, not to the kind.
        EXPECT_EQ(BattleUnit::Create(id, true)->View()->Res(), unit->cfg->res);
    }
}

// A garrison is marked as the rival's after it has set off; it walks on in the rival's look.
TEST_F(BattleUnitTest, ALadderRivalMarkedOnItsWayWalksOnInItsColours)
{
    const UnitPtr unit = Place(arena->enemy, kArcher, {});
    unit->GoToPosition(unit->Position() + Vec2{3, 0});
    RunSeconds(0.1f);
    ASSERT_EQ(unit->View()->animator->AnimationName(), "move");
    unit->MarkPvpEnemry();
    EXPECT_EQ(unit->View()->Res(), "archer_rival");
    // No frame has run since the mark, so the change of look itself must carry the running clip
    // over.
    EXPECT_EQ(unit->View()->animator->AnimationName(), "move");
    RunSeconds(0.1f);
    EXPECT_EQ(unit->View()->animator->AnimationName(), "move");
}

// A look put on while it lives keeps the shadow on the side that the unit faces.
TEST_F(BattleUnitTest, AChangedLookKeepsTheShadowWhereTheUnitFaces)
{
    const UnitPtr unit = Place(arena->enemy, kArcher, {});
    const Ref<Node> shadow = unit->View()->node->Find("shadow");
    RoleProp anchors;
    anchors.shadowPos = {0.1f, 0};
    for (const bool facesLeft : {false, true}) {
        unit->SetFlipx(facesLeft);
        unit->View()->ChangeLook("archer", anchors);
        // The anchor holds as given for a unit facing left and is mirrored for one facing right,
        // so 0.1 becomes -0.1.
        EXPECT_FLOAT_EQ(shadow->LocalPosition().x, facesLeft ? 0.1f : -0.1f) << facesLeft;
    }
}

// What they shoot, too; a shot that the player's side takes up again is the player's.
TEST_F(BattleUnitTest, ALadderRivalsArrowsAreFletchedInItsColour)
{
    // The rival shoots first, so that the arrow it gives back can be the one that the player's
    // archer gets next and must then lose the rival's sprite.
    for (const bool isRival : {true, false}) {
        const UnitPtr archer = BattleUnit::Create(kArcher, !isRival);
        if (isRival)
            archer->MarkPvpEnemry();
        const UnitPtr target = BattleUnit::Create(kArcher, isRival);
        const Ref<Bullet> arrow = BulletManager::GetBullet(archer->cfg->bulletId);
        arrow->Fire(archer.get(), *target, {});
        EXPECT_EQ(arrow->node->GetInSubtree<SpriteRenderer>()->GetSprite().Name(), isRival ? "arrow_rival" : "arrow");
        BulletManager::RecoverBullet(arrow);
    }
}

TEST_F(BattleUnitTest, AUnitThatDiesWhileFadingGivesItsBodyBackOnceAndWhole)
{
    StartStalemate();
    const UnitPtr summon = Battle().AddBattleUnit(Arena::kMilitia, arena->home->node->Position(), true);
    const Ref<BattleUnitView> body = summon->View();
    summon->SetPoison(1, 1, 1000);
    summon->FadeOutRemove(0);
    RunSeconds(2.6f);
    EXPECT_TRUE(Battle().dyingUnits.empty());
    // The body is already back in the pool; removing the unit once more must not put it there
    // twice.
    summon->Remove();
    EXPECT_EQ(BattleUnitView::PooledCount(), 1);

    const UnitPtr next = BattleUnit::Create(kArcher, true);
    // Long enough for a leftover fade or fall of the former unit to show on the reused body.
    RunSeconds(6);
    ASSERT_EQ(next->View(), body);
    EXPECT_EQ(body->showSp->Alpha(), 1);
    EXPECT_EQ(body->showSp->node->LocalRotation(), 0);
}

TEST_F(BattleUnitTest, AUnitTauntedAtItsBirthStillFights)
{
    StartStalemate();
    const UnitPtr enemy = Battle().GetAllBattleUnit(false).front();
    // The target is set before a frame has run. The player's dummy has no attack, so a loss of
    // health is the militia's doing.
    Battle().AddBattleUnit(Arena::kMilitia, enemy->Position() + Vec2{-2, 0}, true)->SetAttackTarget(enemy);
    EXPECT_TRUE(RunUntil([&] { return enemy->GetHp() < kDummyHp; }, 5));
}

TEST_F(BattleUnitTest, AGateClosesAfterTheLastWalkerButNotInAFight)
{
    const Ref<Door> gate = arena->home->GetDoor(Dir::Right);
    gate->Open();
    RunSeconds(1.5f);
    // The pass starts the wait over: the gate is still open 3 s after it opened, 1.5 s after the
    // pass, and closed 2.1 s after the pass.
    gate->OnUnitPass();
    RunSeconds(1.5f);
    EXPECT_TRUE(gate->IsOpen());
    RunSeconds(0.6f);
    EXPECT_FALSE(gate->IsOpen());

    StartStalemate();
    gate->Open();
    RunSeconds(3);
    EXPECT_TRUE(gate->IsOpen());
}

} // namespace
