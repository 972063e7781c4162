/*
 * Exercises the message bus: observers register under a message name, and a post reaches the
 * handlers their components bind to that name. The test observer records the integer sent with the
 * message and can run an action from inside its handler, which lets a test change the
 * registrations in the middle of a delivery.
 */
#include "game/frame/MsgCenter.h"

#include "engine/scene/Binder.h"
#include "support/LogSpy.h"
#include "support/SceneTest.h"

namespace {

class Observer : public Component {
public:
    void Bind(Binder& bind) override { BIND_HANDLERS(MsgChipChanged); }

    std::vector<int> heard;
    Action onHeard;

private:
    void MsgChipChanged(const MsgEvent& event)
    {
        heard.push_back(event.datas.Get<int>(0));
        onHeard.CallOnce();
    }
};

class Bus : public SceneTest {
protected:
    Ref<Observer> Register()
    {
        const auto observer = Node::Create("observer")->Add<Observer>();
        bus->AddMessage(observer, MsgEventDefine::MsgChipChanged);
        return observer;
    }

    void Post(int value) { bus->PostMessage(MsgEventDefine::MsgChipChanged, {value}); }

    Ref<MsgCenter> bus = Node::Create("bus")->Add<MsgCenter>()->Init();
};

// Registering one component also serves its companion on the same node, registering twice still
// delivers once, and an inactive node still hears. The destroyed first observer must not disturb
// the post, and MsgDrawCard, for which Observer binds no handler, adds nothing.
TEST_F(Bus, ReachesEveryComponentOfALivingObserverOnce)
{
    Register()->node->Destroy();
    RunFrames();
    const auto observer = Register();
    const auto companion = observer->node->Add<Observer>();
    bus->AddMessage(observer, MsgEventDefine::MsgChipChanged);
    bus->AddMessage(observer, MsgEventDefine::MsgDrawCard);
    observer->node->SetActive(false);

    Post(7);
    bus->PostMessage(MsgEventDefine::MsgDrawCard);
    EXPECT_EQ(observer->heard, std::vector{7});
    EXPECT_EQ(companion->heard, std::vector{7});
}

// While 1 is being delivered, the leaver removes itself and a newcomer joins. The next observer
// must still get 1, and the newcomer hears that same post too.
TEST_F(Bus, NobodyIsSkippedWhenAHandlerChangesTheObservers)
{
    const auto leaver = Register();
    const auto next = Register();
    Ref<Observer> newcomer;
    leaver->onHeard = [&] {
        bus->RemoveMessage(leaver, MsgEventDefine::MsgChipChanged);
        newcomer = Register();
    };
    Post(1);
    Post(2);
    EXPECT_EQ(leaver->heard, std::vector{1});
    EXPECT_EQ(next->heard, (std::vector{1, 2}));
    EXPECT_EQ(newcomer->heard, (std::vector{1, 2}));
}

TEST_F(Bus, AnEmptyNameIsAnErrorOnlyWhenRegistering)
{
    const LogSpy errors(LogType::Error);
    bus->AddMessage(Register(), "");
    bus->PostMessage("");
    EXPECT_EQ(errors.Count(), 1);
}

} // namespace
