/*
 * Checks the life of pooled effects: shown by name, stepped by hand, ended, recycled and handed
 * out again. The tests share EffectManager's static lists and count callbacks in one fixture
 * field, so a callback left over from an earlier use shows up as a wrong count. A last test runs
 * through the shipped effect prefabs and compares their events, ends and final places with what
 * the skills rely on.
 */
#include "game/fx/EffectManager.h"

#include "engine/core/Statics.h"
#include "engine/scene/Prefab.h"
#include "game/fx/FlyingEffects.h"
#include "support/GameTest.h"
#include "support/LogSpy.h"

#include <set>

namespace {

class EffectManagerTest : public GameTest {
protected:
    static constexpr int kLongEnough = 120;

    // As the battle's step does.
    static void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            // Tweens move first, then the effects tick, so an effect sees this frame's tween
            // values.
            Tweens::Advance(TweenClock::Frame, kFrame);
            EffectManager::Tick(kFrame);
        }
    }

    Action CountEnd()
    {
        return [this] { ++ends; };
    }

    int ends = 0;
};

// The second recycling of the first effect must log an error and leave the pool as it was;
// otherwise the third request would get the first effect again while it is in use. Its old end and
// event callbacks must be gone, so a full run of the reused effects counts nothing.
TEST_F(EffectManagerTest, ReusesTheOldestFirstAndForgetsItsCallbacks)
{
    LogSpy errors(LogType::Error);
    const auto first = EffectManager::ShowEffect("skillEffectType6", {}, CountEnd());
    const auto second = EffectManager::ShowEffect("skillEffectType6", {});
    first->onEventCall = CountEnd();
    EffectManager::Recycle(first);
    EffectManager::Recycle(second);
    EffectManager::Recycle(first);
    EXPECT_EQ(errors.Count("特效已经回收...skillEffectType6"), 1);

    EXPECT_EQ(EffectManager::ShowEffect("skillEffectType6", {}), first);
    EXPECT_EQ(EffectManager::ShowEffect("skillEffectType6", {}), second);
    EXPECT_NE(EffectManager::ShowEffect("skillEffectType6", {}), first);
    Step(kLongEnough);
    EXPECT_EQ(ends, 0);
}

// Thirty steps make up the 0.99 seconds, so the end comes on the thirtieth and not with the clip.
// The effect given -1 does not end in that time, and Clear drops the pending end callbacks
// uncalled.
TEST_F(EffectManagerTest, ADurationOutlastsTheClipAndClearCallsNobody)
{
    EffectManager::ShowEffect("frozen", {}, nullptr, 0.99f, CountEnd());
    EffectManager::ShowEffect("dizzy", {}, nullptr, -1, CountEnd());
    Step(29);
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 1);

    EffectManager::ShowEffect("skillEffectType18", {}, CountEnd(), Vec2{3, 0});
    Step(2);
    EffectManager::Clear();
    Step(kLongEnough);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(EffectManager::LiveCount(), 0);
}

TEST_F(EffectManagerTest, AShortJumpIsStretchedAndAReusedOneSpinsByItsNewDirection)
{
    for (const float x : {1.0f, -1.0f}) {
        const auto badger = EffectManager::ShowEffect("skillEffectType18", {}, Action(), Vec2{x, 0});
        // The second round gets the pooled effect with whatever rotation it had; zeroing it makes
        // the next step's turn measurable. The turn has the opposite sign to x.
        badger->node->SetLocalRotation(0);
        Step();
        EXPECT_LT(Math::AngleDifference(0, badger->node->LocalRotation()) * x, 0);
        // Six steps in, the jump is at its peak of height 1, and after twelve it is over.
        Step(5);
        EXPECT_NEAR(badger->node->Position().y, 1, 0.01f);
        Step(6);
        EXPECT_EQ(EffectManager::LiveCount(), 0);
    }
}

TEST_F(EffectManagerTest, AFadeWithNothingToFadeEndsAtOnce)
{
    const auto effect = Prefab::Parse("<node><FadeOutEffect/></node>").Make<Effect>();
    effect->Init(nullptr, {}, kFrame, CountEnd(), {});
    effect->Tick(kFrame);

    EXPECT_EQ(ends, 1);
}

TEST_F(EffectManagerTest, ThePoolIsEmptiedWithTheScene)
{
    const auto old = EffectManager::ShowEffect("bombMan", {});
    EffectManager::ShowEffect("dizzy", {});
    EffectManager::Recycle(old);
    // The old effect lies in the pool and the other is still live; ending the scene's lifetime
    // must forget both, or a later scene would be handed a node of this one.
    StaticReset::End(Lifetime::Scene);

    EXPECT_EQ(EffectManager::LiveCount(), 0);
    EXPECT_FALSE(EffectManager::GetEffect("bombMan") == old);
}

// A skill that waits for an event or an end that never comes hangs the fight, and a second event summons twice.
TEST_F(EffectManagerTest, EveryShippedEffectEndsOnceAndHasTheEventsItsSkillWaitsFor)
{
    const std::set<std::string> withEvent{"skillEffectType6", "skillEffectType8", "skillEffectType13",
                                          "skillEffectType20", "skillEffectType22_1"};
    // These run until they are cleared, so no end callback is expected of them.
    const std::set<std::string> endless{"skillEffectDrag", "skillEffectType23"};
    const std::vector<Prefab> prefabs = Prefab::LoadAll("Prefabs/Effects");
    ASSERT_FALSE(prefabs.empty());

    for (const Prefab& prefab : prefabs) {
        SCOPED_TRACE(prefab.Name());
        // The fixture's counter is reset along with the local one, since each prefab is judged by
        // itself.
        int events = ends = 0;
        const Vec2 target{2, 1};
        const auto effect = EffectManager::ShowEffect(prefab.Name(), {}, CountEnd(), target);
        effect->onEventCall = [&] { ++events; };
        Step(kLongEnough);

        EXPECT_EQ(events, withEvent.contains(prefab.Name()) ? 1 : 0);
        EXPECT_EQ(ends, endless.contains(prefab.Name()) ? 0 : 1);
        // A MoveEffect has to finish on its target, while the others stay where they were shown,
        // at the origin.
        EXPECT_NEAR(Distance(effect->node->Position(), effect.As<MoveEffect>() ? target : Vec2()), 0, 1e-3f);
        // The bomb waits for its skill to recycle it.
        EXPECT_EQ(EffectManager::LiveCount(), ends == 0 || prefab.Name() == "skillEffectType31" ? 1 : 0);
        EffectManager::Clear();
    }
}

} // namespace
