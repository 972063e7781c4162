/*
 * Queues presses, moves, releases and wheel turns, then steps frame by frame through NextFrame and
 * checks which touches and pointer events each frame shows.
 */
#include "engine/input/Input.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace {

// The list returned is that of Input::Touches, so a test can go on reading the same frame without
// beginning another.
const std::vector<Touch>& NextFrame()
{
    Time::BeginFrame(1.0f / 30);
    Input::BeginFrame();
    return Input::Touches();
}

TEST(Input, SpreadsADoubleClickWithinOneFrameOverFour)
{
    for (const float x : {10.0f, 50.0f}) {
        Input::Press(0, {x, 0});
        Input::Move(0, {x + 1, 0});
        Input::Release(0, {x + 3, 0});
    }
    for (const float x : {10.0f, 50.0f}) {
        EXPECT_EQ(NextFrame().at(0).position.x, x);
        EXPECT_TRUE(Input::WasPointerPressed());
        // Move and release come as one step: from 10 to 13 is 3, and the stop at 11 is not seen.
        EXPECT_EQ(NextFrame().at(0).delta.x, 3);
        EXPECT_TRUE(Input::WasPointerReleased());
    }
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_EQ(Input::PointerPosition().x, 53);
}

TEST(Input, ARestingFingerHasNoDeltaAndCancellingEndsAll)
{
    Input::Press(1, {});
    Input::Press(2, {});
    Input::Move(2, {5, 0});
    NextFrame();
    // The move made before the first frame shows in the second.
    EXPECT_EQ(NextFrame().at(1).delta.x, 5);
    EXPECT_EQ(NextFrame().at(1).phase, FingerPhase::Resting);
    EXPECT_EQ(Input::Touches().at(1).delta.x, 0);

    Input::CancelTouches();
    // A release that follows the cancelling does not hide the loss.
    Input::Release(1, {});
    EXPECT_EQ(NextFrame().at(0).phase, FingerPhase::Lost);
    EXPECT_EQ(Input::Touches().at(1).phase, FingerPhase::Lost);
    EXPECT_TRUE(NextFrame().empty());
}

TEST(Input, TheWheelPinchesAroundThePointerAsFarAsItIsTurned)
{
    for (const float notches : {2.0f, -50.0f}) {
        Input::Move(Input::kMouseFinger, {300, 200});
        NextFrame();
        Input::PinchByWheel(notches);
        float spread = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const std::vector<Touch>& touches = NextFrame();
            EXPECT_FALSE(Input::WasPointerPressed());
            if (touches.empty())
                continue;
            EXPECT_NEAR(touches.at(0).position.x + touches.at(1).position.x, 600, 0.01);
            EXPECT_LT(touches[0].position.x, touches[1].position.x) << "fingers that cross zoom the other way";
            spread += touches[1].delta.x - touches[0].delta.x;
        }
        EXPECT_TRUE(Input::Touches().empty());
        // 2 notches spread the fingers by 80, give or take 16; -50 close them by 2000, give or
        // take 400.
        EXPECT_NEAR(spread, notches * 40, std::abs(notches) * 8);
    }
}

TEST(Input, AClickEndsTheWheelsPinchBeforeItBegins)
{
    Input::PinchByWheel(5);
    NextFrame();
    Input::Press(Input::kMouseFinger, {});
    // The wheel's two fingers end in this frame, and the click waits for the next.
    ASSERT_EQ(NextFrame().size(), 2u);
    EXPECT_TRUE(Input::Touches()[1].HasEnded());
    ASSERT_EQ(NextFrame().size(), 1u);
    EXPECT_TRUE(Input::WasPointerPressed());
}

} // namespace
