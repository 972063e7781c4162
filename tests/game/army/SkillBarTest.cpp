/*
 * Builds single items of the skill bar from their prefabs and works them with taps, drags and
 * direct ticks during a running fight. The gate has a million health, so it stands until a test
 * breaks it, and the hero's skill is readied by hand. An item learns of a change on its own tick,
 * which is why the tests tick it before they tap.
 */
#include "game/army/SkillBar.h"
#include "game/rules/Global.h"

#include "engine/scene/Prefab.h"
#include "game/battle/skills/SkillBase.h"
#include "game/frame/ResMgr.h"
#include "game/ui/UIManager.h"
#include "support/Arena.h"
#include "support/WholeGameTest.h"

namespace {

// A hero before a gate that holds until the test breaks it.
class SkillBarTest : public WholeGameTest {
protected:
    SkillBarTest()
    {
        Play("until page HomePage");
        arena.emplace();
        hero = Arena::Muster(arena->home, Arena::kHeroes[0]);
        Arena::Muster(arena->enemy, Arena::kBarracks);
        arena->Start(1e6f);
        Global::isMyHandSkillAutoRelease = false;
    }

    template <class T>
    static Ref<T> Make(const std::string& name)
    {
        // The holder's name is what the scripts use as the path, as in "bar/skill".
        const Ref<Node> holder = Node::Create("bar", Game::uiMgr->uiRootUpper);
        return ResMgr::LoadPrefab("Prefabs/UI/Items/" + name).Make(holder)->Get<T>();
    }

    std::optional<Arena> arena;
    UnitPtr hero;
};

TEST_F(SkillBarTest, ASkillIsReleasedOnlyWhenReadyAndADraggedOneOnlyOnValidGround)
{
    int releases = 0;
    const auto item = Make<SkillItem>("SkillItem");
    // Gives an earlier cast time to end, then ticks the skill by its whole trigger time. The
    // item's tick of 0 passes no time and only lets it take up the new state.
    const auto makeReady = [&] {
        RunSeconds(3);
        hero->Skill()->Tick(hero->Skill()->GetSkillCfg()->triggerData);
        item->Tick(0);
    };
    item->InitSlillItem(hero->Skill()->GetSkillCfg(), hero.get(), nullptr, [&](Ref<SkillItem>) { ++releases; });
    item->Tick(0);
    Play("tap bar/skill");
    EXPECT_EQ(releases, 0);

    makeReady();
    Play("tap bar/skill\n tap bar/skill");
    EXPECT_EQ(releases, 1);

    makeReady();
    item->SetIsClickRelease(false);
    // The skill is readied once for both drags. The first aim lies on no valid ground, so it must
    // release nothing and leave the skill ready for the second, which ends on the enemy island.
    for (const Vec2 aim : {Vec2{0, 50}, arena->enemy->Position()}) {
        EXPECT_EQ(releases, 1);
        Play("down bar/skill");
        item->ShowDragEffect(aim);
        Play("up");
    }
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(hero->Skill()->TargetPos(), arena->enemy->Position());
}

TEST_F(SkillBarTest, SummonChargesGatherOnceTheGateIsDownAndAreSpentAtTheLastAim)
{
    const auto item = Make<SummonSkillItem>("SummonSkillItem");
    const float charge = SkillCfgMgr::Instance().GetDataByID(3)->triggerData;
    item->ResetItem();
    item->Tick(charge);
    EXPECT_EQ(item->TotalCount(), 0);

    Game::battleMgr->battleDoor->DecHp(1e6f);
    // The aim is given before there is any charge. The charge that the next tick gathers is spent
    // on it at once, so the count reads 0 again, and the hero plus one summoned unit make two.
    item->ReleaseSkill(arena->home->Position(), true);
    item->Tick(charge);
    EXPECT_EQ(item->TotalCount(), 0);
    RunSeconds(1);
    EXPECT_EQ(Game::battleMgr->GetAllBattleUnit(true).size(), 2);
}

} // namespace
