/*
 * Checks how FrameAnimator steps through clips, by writing each tick as a letter for the visible
 * picture and each end or callback as a further sign. The expected strings therefore fix both the
 * timing and the order of callbacks. The fixture offers a one-shot, a looping and a swinging clip
 * of the same three pictures; the last test turns to the clip data itself.
 */
#include "game/fx/FrameAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "support/LogSpy.h"
#include "support/SceneTest.h"

#include <algorithm>

namespace {

// Its clips show the pictures A, B and C.
class FrameAnimatorTest : public SceneTest {
protected:
    FrameAnimatorTest()
    {
        animator->onAnimationEnd = [this](const std::string&) { shown += '.'; };
        animator->SetClips({Clip("once", LoopType::Normal, 0.1f), Clip("loop", LoopType::Loop, kFrame),
                            Clip("swing", LoopType::PingPong, kFrame)});
    }

    std::shared_ptr<FrameAnimationClip> Clip(const std::string& name, LoopType loopType, float frameSeconds) const
    {
        const auto clip = std::make_shared<FrameAnimationClip>();
        clip->loopType = loopType;
        for (const Sprite& picture : pictures)
            clip->frames.push_back({.sprite = picture, .duration = frameSeconds});
        clip->OnLoaded(name);
        return clip;
    }

    // The picture before each tick, with a dot for each end call.
    std::string Watch(int ticks)
    {
        // Signs written before this call are dropped, so each watch starts with an empty record.
        shown.clear();
        for (int i = 0; i < ticks; ++i) {
            shown += static_cast<char>('A' + (std::ranges::find(pictures, renderer->GetSprite()) - pictures.begin()));
            animator->Tick(kFrame);
        }
        return shown;
    }

    const std::vector<Sprite> pictures{Sprite::Load("Effects/aim"), Sprite::Load("Effects/venom"),
                                       Sprite::Load("Effects/greatAxe")};
    // The renderer is declared before the animator because the animator is added to the renderer's
    // node, and members are built in this order.
    Ref<SpriteRenderer> renderer = Node::Create("unit")->Add<SpriteRenderer>();
    Ref<FrameAnimator> animator = renderer->node->Add<FrameAnimator>();
    std::string shown;
};

TEST_F(FrameAnimatorTest, StepsByItsLoopModeAndNeverSkipsAFrame)
{
    struct Case {
        const char* clip;
        float speed;
        const char* pictures;
    };
    // At speed 1 a frame of 0.1 seconds lasts three ticks. At speed 2 it needs one and a half, so
    // two, and the rest is not carried over; at speed 9 there is still one picture a tick. The
    // swing shows its outer pictures twice when turning and ends on the forward pass alone.
    // Looping clips raise the end event again and again, but the callback given to Play runs once.
    for (const Case& c :
         {Case{"once", 1, "AAABBBCCC.C"}, Case{"once", 2, "AABBCC.CCCC"}, Case{"once", 9, "ABC.CCCCCCC"},
          Case{"loop", 1, "ABC.ABC.ABC.A"}, Case{"swing", 1, "ABC.CBAABC.C"}}) {
        int ends = 0;
        animator->Play(
            c.clip, [&] { ++ends; }, c.speed);
        EXPECT_EQ(Watch(10), c.pictures);
        EXPECT_EQ(ends, 1) << c.clip;
    }
}

TEST_F(FrameAnimatorTest, AnUnknownClipChangesNothingNotEvenTheLoopMode)
{
    LogSpy log(LogType::Debug);
    animator->Play("loop");
    animator->Tick(kFrame);
    animator->Play("win", LoopType::Normal);

    EXPECT_EQ(Watch(4), "BC.AB");
    EXPECT_EQ(log.Count("帧动画没有找到==>win"), 1);
}

// The event's dot comes before the clip's own callback, and the queued clip starts with the next
// picture.
TEST_F(FrameAnimatorTest, EachOfTwoQueuedClipsCallsBackAtItsOwnEnd)
{
    animator->Play("loop", [this] { shown += '1'; });
    animator->PlayWhenPreviourEnd("swing", [this] { shown += '2'; });

    EXPECT_EQ(Watch(7), "ABC.1ABC.2C");
}

// 0.15 seconds are four and a half ticks, so the loop shows five pictures before "once" begins.
// Had the doubled speed applied to the delay, it would have shown three.
TEST_F(FrameAnimatorTest, ADelayIgnoresTheSpeed)
{
    animator->SetSpeed(2);
    animator->Play("loop");
    animator->PlayWithDelay(0.15f, "once");

    EXPECT_EQ(Watch(9), "ABC.ABAABB");
}

// The first watch ends inside the slow clip's B. The new clip of the same name starts again at A
// and still calls back with "!".
TEST_F(FrameAnimatorTest, NewClipsRestartThePlayingOneAndKeepItsCallback)
{
    animator->Play("once", [this] { shown += '!'; });
    Watch(4);
    animator->SetClips({Clip("once", LoopType::Normal, kFrame)});

    EXPECT_EQ(Watch(4), "ABC.!C");
}

TEST_F(FrameAnimatorTest, AuthoringKeepsTimingAndEvents)
{
    const auto longer = Clip("longer", LoopType::Loop, 0.1f);
    longer->frames[1].eventType = FrameAnimationEvent::Attack;
    // Replacing the pictures keeps the event on frame 1. Four frames sharing 0.8 seconds get 0.2
    // each, thus 5 a second.
    longer->UpdateFrames({pictures[2], pictures[1], pictures[0], pictures[0]});
    longer->SetAllTime(0.8f);
    EXPECT_EQ(longer->FramePerSecond(), 5);

    const auto clip = Clip("clip", LoopType::Normal, 1);
    clip->SyncTimeAndEvent(*longer);
    ASSERT_EQ(clip->frames.size(), 4u);
    EXPECT_EQ(clip->frames[1].eventType, FrameAnimationEvent::Attack);
    // The clip had three frames and takes on the other's four: its own last picture fills the
    // added frame, and the other's pictures are not copied.
    EXPECT_EQ(clip->frames[3].sprite, pictures[2]);
    EXPECT_FLOAT_EQ(clip->frames[3].duration, 0.2f);
}

} // namespace
