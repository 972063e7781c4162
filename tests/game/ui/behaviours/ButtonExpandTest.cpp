/*
 * Presses a button through its touch handlers, lets frames pass and counts the clicks that come of
 * it. Hold leaves the finger down, so clicks during it are the button's own repeats, and Release
 * then sends the rest of the touch.
 */
#include "game/ui/behaviours/ButtonExpand.h"

#include "support/GameTest.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace {

class ButtonExpandTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        button = Prefab::Parse(R"(<image size="100"><ButtonExpand isCheckPress="true"/></image>)").Make<ButtonExpand>();
        button->clickEvent.Add(button, [this] {
            ++clicks;
            onClick();
        });
    }

    void Hold(int frames)
    {
        button->OnPress({});
        RunFrames(frames);
    }

    void Release()
    {
        button->OnRelease({});
        button->OnTap({});
        button->OnFingerOut({});
    }

    Ref<ButtonExpand> button;
    int clicks = 0;
    Action onClick;
};

TEST_F(ButtonExpandTest, ATapShrinksItAndClicksOnceAndAHoldRepeatsFasterAndFaster)
{
    Hold(4);
    EXPECT_EQ(button->node->Scale(), Vec2::All(0.9f));
    Release();
    EXPECT_EQ(button->node->Scale(), Vec2::All(1));
    // std::exchange reads the count and sets it to zero, so the next stage counts only its own
    // clicks.
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    Hold(22);
    EXPECT_EQ(std::exchange(clicks, 0), 3);
    RunFrames(30);
    clicks = 0;
    RunFrames(16);
    // Eight clicks in 16 frames is one every second frame, against 3 in the first 22.
    EXPECT_EQ(clicks, 8);
}

TEST_F(ButtonExpandTest, CancellingAHoldSwallowsItsClickOnly)
{
    onClick = [this] { button->CancelPress(); };
    Hold(60);
    Release();
    // The first repeat clicks and cancels; neither the rest of the 60 frames nor the tap in
    // Release adds another.
    EXPECT_EQ(clicks, 1);

    Hold(1);
    Release();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonExpandTest, GreyingAHeldButtonEndsThePress)
{
    onClick = [this] { button->SetIsGray(true); };
    Hold(60);
    EXPECT_EQ(button->node->Scale(), Vec2::All(1));
    EXPECT_EQ(button->Get<Image>()->GetMaterial(), Material::Gray);
    Release();
    Hold(60);
    Release();
    EXPECT_EQ(clicks, 1);
}

} // namespace
