/*
 * Moves values over time and checks them at chosen moments. Many tests push a clock forward by
 * hand in large steps and compare the value with one worked out from the tween's length, while
 * others run whole frames. A counter raised by callbacks shows how often an end or a step was
 * reached.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "support/LogSpy.h"
#include "support/SceneTest.h"

namespace {

class Tweening : public SceneTest {
protected:
    static void Pass(float seconds) { Tweens::Advance(TweenClock::Frame, seconds); }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("node");
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(Tweening, TakesItsStartAfterTheDelayAndEasesOut)
{
    node->SetActive(false);
    const Tween tween = Tweens::ToLocalX(node, 20, 1).SetDelay(1).OnDone(count);
    Pass(0.5f);
    node->SetLocalPosition({10, 0});
    // This ends halfway through the move. It starts from the 10 set during the delay, and the
    // default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way to 20, which gives 17.5.
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 17.5f);
    Pass(5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, EndsWithoutCompletingWhenKilledOrOrphaned)
{
    auto owner = std::make_unique<Object>();
    const Ref<Node> doomed = Node::Create("doomed");
    Tweens::Delay(node, 0.2f, count).Kill();
    Tweens::Delay(node, 0.2f, count).SetOwner(owner.get());
    Tweens::ToScale(doomed, 2, 0.2f).OnDone(count);
    owner.reset();
    doomed->Destroy();
    RunFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, KeepsTheClockItWasMadeOn)
{
    Tweens::SetDefaultClock(TweenClock::Manual);
    Tweens::Delay(node, 0.1f, count);
    Tweens::SetDefaultClock(TweenClock::Frame);
    // Frames must not move a tween on the manual clock. Of the manual steps below, two fall short
    // of 0.1 seconds and the third reaches it.
    RunFrames(10);
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(calls, 0);
        Tweens::Advance(TweenClock::Manual, kFrame);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, ZeroLengthsWaitForALaterAdvanceAndNeverHang)
{
    Tweens::Delay(node, 0, [this] { Tweens::Delay(node, 0, count); });
    Pass(1);
    EXPECT_EQ(calls, 0);
    Tweens::Sequence(node).ThenCall(count).SetRounds(Tween::kForever);
    // The inner delay, made during the last advance, ends in this one, and the endless sequence
    // gets through a single round, which makes 2.
    Pass(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweening, SequenceRunsItsStepsInOrderInEveryRound)
{
    const Tween sequence = Tweens::Sequence(node)
                               .Then(Tweens::ToLocalX(node, 10, 1).SetEasing(Ease::Linear))
                               .Alongside(Tweens::ToScale(node, 3, 0.5f))
                               .ThenCall(count)
                               .ThenWait(1)
                               .Then(Tweens::ToLocalX(node, 30, 1).SetEasing(Ease::Linear))
                               .SetRounds(3);
    // A round lasts 3 seconds, so at 2.5 the last step is halfway from 10 to 30. At 3.5 the second
    // round is halfway from 0 to 10, and its call, due at 4, is still to come.
    Pass(2.5f);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(node->Scale().x, 3);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(calls, 1);
    Pass(100);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, ARoundStartsFromTheEarliestStepsStartValue)
{
    Tweens::Sequence(node)
        .ThenWait(1)
        .Then(Tweens::ToLocalX(node, 10, 1).SetEasing(Ease::Linear))
        .Then(Tweens::ToLocalX(node, 30, 1).SetEasing(Ease::Linear))
        .SetRounds(2);
    // This is half a second into the second round's wait, where x is back at the first move's
    // start of 0 and not at the second's 10.
    Pass(3.5f);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, KillInsideACallbackStopsTheRest)
{
    const Tween sequence = Tweens::Sequence(node);
    sequence.ThenCall([=] { sequence.Kill(); }).Then(Tweens::ToLocalX(node, 10, 0)).OnDone(count);
    Pass(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, OneThatThrowsIsReportedOnceAndTheOthersGoOn)
{
    const LogSpy spy(LogType::Exception);
    // An unset reference throws when it is used. The tween would last through all three frames,
    // but only one report may come.
    Tweens::ToLocalX(node, 1, 5).OnStep([] { Ref<Node>()->Destroy(); });
    Tweens::Delay(node, 0, count);
    RunFrames(3);
    EXPECT_EQ(spy.Count(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, HopsArcAndTremorsComeToRest)
{
    Tweens::HopTo(node, {4, 0}, 2, 0, 1);
    Pass(0.5f);
    EXPECT_EQ(node->Position(), (Vec2{2, 2}));
    Pass(0.5f);
    Tweens::TremblePosition(node, 1, {.strength = 5});
    Pass(0.1f);
    // The direction of the tremor is left open; only the distance from the resting place is
    // checked.
    EXPECT_NEAR(Distance(node->Position(), {4, 0}), 5, 0.01f);
    Pass(1);
    EXPECT_NEAR(Distance(node->Position(), {4, 0}), 0, 1e-4f);
}

} // namespace
