/*
 * Steps a TimerManager by hand in quarter seconds, which floats hold exactly, and collects the
 * callbacks' output in one string that shows their order.
 */
#include "game/frame/TimerManager.h"

#include "engine/core/Strings.h"
#include "support/SceneTest.h"

namespace {

class Timers : public SceneTest {
protected:
    void Pass(int quarterSeconds)
    {
        for (int i = 0; i < quarterSeconds; ++i) {
            Time::BeginFrame(0.25f);
            timers->UpdateTime();
        }
    }

    Ref<TimerManager> timers = Node::Create("timers")->Add<TimerManager>();
    std::string story;
};

TEST_F(Timers, CountDownAndFinishTogether)
{
    timers->AddTimes(
        timers, 3.5f, [&] { story += "a"; }, [&](int left) { story += ToText(left); });
    timers->AddTimes(timers, 3.5f, [&] { story += "b"; });
    Pass(13);
    EXPECT_EQ(story, "321");
    Pass(1);
    EXPECT_EQ(story, "321ab");
}

TEST_F(Timers, CancelledOrOrphanedOnesNeverFinish)
{
    Ref<Timer> timer;
    timer = timers->AddTimes(
        timers, 2, [&] { story += "cancelled"; }, [&](int) { timer->Remove(); });
    // The temporary owner dies at the end of this statement, long before its second is up.
    timers->AddTimes(std::make_unique<Object>().get(), 1, [&] { story += "orphaned"; });
    Pass(12);
    EXPECT_EQ(story, "");
}

} // namespace
