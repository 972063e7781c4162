/*
 * Checks the moving life of the city: the gift ship, the farmers and the pooled bodies of walking
 * units. The tests drive the game objects directly, let time pass, and compare positions, sprites
 * or gold before and after. Long waits for the ship are handed to Tick in one step, while its
 * voyage and the farmers' walks run in played time.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/city/CityTest.h"
#include "game/city/Farm.h"
#include "game/city/Farmer.h"
#include "game/city/MainCityPlatform.h"
#include "game/city/MainCityShip.h"
#include "game/city/MainCityUnit.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/IslandManager.h"

namespace {

class CityLifeTest : public CityTest {
protected:
    static Ref<Farm> CityFarm() { return Find<MainCityPlatformView>()->GetFarm(); }

    // Of the farmers in sight.
    static std::vector<Vec2> FarmerPositions()
    {
        std::vector<Vec2> positions;
        // Inactive views are skipped, so a farmer who has gone indoors drops out of the list.
        for (const auto& view : Game::islandMgr->tranSoldiersRoot->GetAllInSubtree<FarmerView>()) {
            if (view->node->IsActiveItself())
                positions.push_back(view->node->Position());
        }
        return positions;
    }

    static Sprite LookOf(Ref<WalkerView> view) { return view->animator->Get<SpriteRenderer>()->GetSprite(); }
};

TEST_F(CityLifeTest, FourShipsComeEachItsIntervalAfterTheLastWasCollected)
{
    const Ref<MainCityShip> ship = Find<MainCityShip>();
    // More than the frames that run between two ships.
    constexpr float kMargin = 30;
    for (const float interval : {300, 600, 900, 1800}) {
        // Empties the purse, so that the gold at the end of the round is the ship's gift alone.
        Game::user->AddGlod(-Game::user->Gold());
        ship->Tick(interval - kMargin);
        Play("expect hidden ship");
        ship->Tick(kMargin);
        // However long it waits, that is not taken off the next interval.
        ship->Tick(5000);
        // The second press comes right after the collecting tap; the gold checked below shows that
        // the gift is paid once.
        Play(R"(wait 21
                tap ship/zone
                down ship/zone
                up
                until hidden ship within 21)");
        EXPECT_EQ(Game::user->Gold(), MainCityDataMgr::Instance().maxGold / 5);
    }
    // After the four intervals no further ship comes, however much time passes.
    ship->Tick(100'000);
    Play("expect hidden ship");
}

TEST_F(CityLifeTest, AShipThatArrivesWhileTheCityIsHiddenWaitsThere)
{
    Game::mainCityMgr->HideMainCityPlatform();
    // The interval runs out through the manager while the platform is hidden, and the ship has to
    // be at its berth once the city shows again.
    Game::mainCityMgr->Tick(300);
    RunSeconds(21);
    Game::mainCityMgr->ShowMainCityPlatform();
    Play("expect visible ship/gift");
    EXPECT_FLOAT_EQ(Find<MainCityShip>()->node->Position().x, 0);
}

TEST_F(CityLifeTest, FarmersFreezeThenRunHomeFromAFightAndStayInUntilItEnds)
{
    const std::vector<Vec2> atTheDoor = FarmerPositions();
    RunSeconds(4);
    const std::vector<Vec2> atWork = FarmerPositions();
    ASSERT_EQ(atWork.size(), 3u);
    // Without proof that the farmers had walked, finding them unmoved later would mean nothing.
    ASSERT_NE(atWork, atTheDoor);

    CityFarm()->SetIsFighting(true);
    // Still within the freeze: the positions must match exactly, and only afterwards do the
    // farmers run in.
    RunSeconds(1.4f);
    EXPECT_EQ(FarmerPositions(), atWork);
    EXPECT_TRUE(driver.RunUntil([] { return FarmerPositions().empty(); }, 10));

    // Their bodies are used again at once, and nothing of the removed farmers may move them.
    CityFarm()->EndFight();
    // EndFight alone does not send them out to work; they hold their places until
    // SetIsFighting(false) below.
    const std::vector<Vec2> inside = FarmerPositions();
    RunSeconds(5);
    EXPECT_EQ(FarmerPositions(), inside);

    CityFarm()->SetIsFighting(false);
    RunSeconds(4);
    EXPECT_EQ(FarmerPositions().size(), 3u);
    EXPECT_NE(FarmerPositions(), inside);
}

TEST_F(CityLifeTest, AFightThatEndsDuringThePanicLeavesTheFarmersAtWork)
{
    CityFarm()->SetIsFighting(true);
    // One second falls inside the freeze, which the test above finds still holding at 1.4 seconds.
    RunSeconds(1);
    CityFarm()->SetIsFighting(false);
    // Longer than the ten seconds granted above for running home, so a flight that was not called
    // off would have time to happen.
    RunSeconds(15);
    EXPECT_EQ(FarmerPositions().size(), 3u);
}

TEST_F(CityLifeTest, APooledBodyTakesTheLookOfItsNewHero)
{
    const Ref<MainCityUnitView> first = MainCityUnitView::Create();
    const Ref<MainCityUnitView> second = MainCityUnitView::Create();
    // This unit keeps the second body in use, so the first is the one free for reuse after Remove.
    const auto other = MainCityUnit::Create(130, second);
    MainCityUnit::Create(110, first)->Remove();
    ASSERT_NE(LookOf(first), LookOf(second));

    const Ref<MainCityUnitView> reused = MainCityUnitView::Create();
    // The same body has to come back, or the look compared below would be that of a fresh one.
    ASSERT_EQ(reused, first);
    const auto hero = MainCityUnit::Create(130, reused);
    EXPECT_EQ(LookOf(reused), LookOf(second));
}

} // namespace
