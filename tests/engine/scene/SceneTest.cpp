/*
 * Runs nodes, components, templates and routines frame by frame and checks the order of what they
 * do. Test components and routines append words to one shared string, and a test compares the text
 * with what it expects. Taking the text also empties it, so the next check covers only what came
 * since; where a test reads the string directly, the text goes on growing. The string outlives a
 * test, so the fixture clears it before the next one.
 */
#include "support/SceneTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "support/LogSpy.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

std::string story;

std::string TakeStory()
{
    return std::exchange(story, "");
}

// An element of a list field, which a template fills through a child element named after the list,
// as the clone test does with stops.
struct Stop {
    float time = 0;
    Ref<Node> place;
    FIELDS(time, place)
};

// Tells the story of its hooks.
class Teller : public Component {
public:
    void Bind(Binder& bind) override
    {
        BIND_FIELDS(word, other, stops, poked);
        BIND_HANDLERS(OnPoke);
    }

    std::string word;
    Ref<Teller> other;
    std::vector<Stop> stops;
    Signal<int> poked;
    // Not bound, so only code can set it. It runs after Update has told its word, so a throw from
    // it leaves that word in the story.
    Action onUpdate;

private:
    // Joins word and hook without a gap, so a word such as "top." brings its own dot. The space at
    // the end belongs to the expected texts too.
    void Tell(const std::string& what) const { story += word + what + " "; }
    void OnPoke(int value) const { Tell("poked" + ToText(value)); }
    void OnCreate() override { Tell("create"); }
    void OnEnabled() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnDisabled() override { Tell("disable"); }
    void OnDestroyed() override { Tell("destroy"); }
    void AfterUpdate() override { Tell("after"); }
    void Update() override
    {
        Tell("update");
        onUpdate();
    }
};
REGISTER_COMPONENT(Teller);

// Tells whether its node's first child is active in the tree when its own state changes, and may then switch it off.
class Looker : public Component {
public:
    void Bind(Binder& bind) override { BIND_FIELDS(hidesChild); }

    bool hidesChild = false;

private:
    void OnEnabled() override
    {
        Tell();
        if (hidesChild)
            node->Child(0)->SetActive(false);
    }
    void OnDisabled() override { Tell(); }
    void Tell() const { story += node->Child(0)->IsActiveInTree() ? "child on " : "child off "; }
};
REGISTER_COMPONENT(Looker);

// Used only in templates that must fail: they leave the required reference out, or point it at
// something that cannot fill it.
class Needy : public Component {
    void Bind(Binder& bind) override { BIND_REQUIRED(teller); }
    Ref<Teller> teller;
};
REGISTER_COMPONENT(Needy);

class Scene : public SceneTest {
    void SetUp() override { story.clear(); }
};

TEST_F(Scene, ComponentLivesFromItsFirstActivationToTheEndOfItsLastFrame)
{
    const auto teller = Prefab::Parse("<node active='false'><Teller/></node>").Make<Teller>();
    RunFrames();
    EXPECT_EQ(TakeStory(), "");

    teller->node->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeStory(), "create enable start update after ");

    // Both hooks run although the two switches cancel out, and start is not told again. Destroy
    // takes effect at the end of the frame, so the reference still holds here and one more update
    // comes before the last disable.
    teller->SetEnabled(false);
    teller->SetEnabled(true);
    teller->node->Destroy();
    EXPECT_TRUE(teller);
    RunFrames();
    EXPECT_EQ(TakeStory(), "disable enable update after disable destroy ");
    EXPECT_FALSE(teller);
}

// However it comes to life, a subtree is active all through before the first hook, and is created whole before the
// first of it is enabled; parents come first in each step.
TEST_F(Scene, ASubtreeComingToLifeIsCreatedWholeThenEnabledThenStarted)
{
    const auto tree = [](bool isActive) {
        return Prefab::Parse(Format("<node active='{}'><Looker/><Teller word='top.'/><node><Teller word='child.'/>"
                                    "</node></node>",
                                    isActive));
    };
    const Ref<Node> asleep = Node::Create("asleep");
    asleep->SetActive(false);
    const std::pair<const char*, std::function<Ref<Node>()>> ways[] = {
        {"switched on", [&] { return tree(false).Make(); }},
        {"made", [&] { return tree(true).Make(); }},
        {"moved", [&] { return tree(true).Make(asleep); }},
    };
    for (const auto& [way, bringToLife] : ways) {
        SCOPED_TRACE(way);
        Ref<Node> top = bringToLife();
        // A tree made active has already told its story, which must be kept. The other two still
        // sleep, one under an inactive parent and one by its own switch, and are woken here.
        if (!top->IsActiveInTree()) {
            TakeStory();
            if (top->Parent())
                top->SetParent(nullptr);
            else
                top->SetActive(true);
        }
        // Looker stands before the top Teller, so "child on" shows the child active before any
        // enable hook has run.
        EXPECT_EQ(TakeStory(), "top.create child.create child on top.enable child.enable ");
        RunFrames();
        EXPECT_EQ(TakeStory(), "top.start child.start top.update child.update top.after child.after ");
        top->SetActive(false);
        // The same holds the other way: the child is already off in the tree when the first
        // disable hook looks.
        EXPECT_EQ(TakeStory(), "child off top.disable child.disable ");
        top->Destroy();
        RunFrames();
        TakeStory();
    }
}

TEST_F(Scene, AChildSwitchedOffByItsParentsEnableIsCreatedButNotEnabled)
{
    const Ref<Node> top =
        Prefab::Parse("<node active='false'><Looker hidesChild='true'/><node><Teller word='child.'/></node></node>")
            .Make();
    top->SetActive(true);
    RunFrames();
    // The whole tree had been created when the parent's hook hid the child. Its enable and start
    // are held back until it is switched on itself.
    EXPECT_EQ(TakeStory(), "child.create child on ");
    top->Child(0)->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeStory(), "child.enable child.start child.update child.after ");
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnCallback)
{
    const LogSpy spy(LogType::Exception);
    const auto first = Node::Create("first")->Add<Teller>();
    Node::Create("second")->Add<Teller>()->word = "2";
    first->onUpdate = [&] { first->other->word = "never"; };
    RunFrames();
    // The first teller's word is empty and the second's is "2". The first throws in its update,
    // yet still gets its after hook in the same frame.
    EXPECT_THAT(story, testing::HasSubstr("update 2update after 2after"));
    EXPECT_EQ(spy.Count("Teller> that is not set"), 1);
}

TEST_F(Scene, RectanglesFollowTheirParent)
{
    const Ref<Node> root = Prefab::Parse(R"(<node size="200 100" pivot="bottom-left" scale="2">
        <node id="corner" anchor="top-right" pos="-10 -10"/>
        <node id="band" stretch="x" margin="10 0 30 0" anchor="bottom" size="0 20"/></node>)")
                               .Make();
    // The corner lies 10 in from the parent's top right, at (200 - 10, 100 - 10), and the parent's
    // scale of 2 turns (190, 90) into (380, 180).
    EXPECT_EQ(root->Find("corner")->Position(), (Vec2{380, 180}));

    // The pivot is at the left, so only the right side moves: (300 - 10) * 2 = 580. The band keeps
    // its margins and is 300 - 10 - 30 = 260 wide, with its middle at 10 + 260 / 2 = 140.
    root->SetWidth(300);
    EXPECT_EQ(root->Find("corner")->Position(), (Vec2{580, 180}));
    EXPECT_EQ(root->Find("band")->Size(), (Vec2{260, 20}));
    EXPECT_EQ(root->Find("band")->LocalPosition(), (Vec2{140, 0}));

    const Ref<Node> corner = root->Find("corner");
    corner->SetParent(nullptr);
    EXPECT_EQ(corner->Position(), (Vec2{580, 180}));
    EXPECT_EQ(corner->Scale(), Vec2::All(2));
}

TEST_F(Scene, CloneRemapsReferencesIntoItselfOnly)
{
    const Ref<Node> root = Prefab::Parse(R"(<node id="top"><Teller word="top."/>
        <node id="cell">
          <Teller other="@top" poked="@inner:Teller.OnPoke @top:Teller.OnPoke(7) "><stops time="2" place="@inner"/></Teller>
          <node id="inner"><Teller word="inner."/></node>
        </node></node>)")
                               .Make();
    const auto copy = root->Find("cell")->Clone(root)->Get<Teller>();
    copy->node->Child(0)->Get<Teller>()->word = "copy.";

    EXPECT_EQ(copy->other->node, root);
    EXPECT_EQ(copy->stops.at(0).place, copy->node->Child(0));
    TakeStory();
    // The copy's reference to inner leads to its own child, renamed above, which gets the signal's
    // 3. The reference to top leads out of the cell, so it is unchanged, and its handler gets the
    // 7 fixed in the template.
    copy->poked(3);
    EXPECT_EQ(story, "copy.poked3 top.poked7 ");
}

TEST_F(Scene, IncludesTakeParametersContentAndAmendments)
{
    // Both templates have a node called title: @box.title reaches into the include, while @title,
    // passed in as a parameter, means the outer one. The repeated nodes are content for the
    // include, with {n} counting from 1.
    const auto teller = Prefab::Parse(R"(<node id="title"><Teller other="@box.title"/>
        <use id="box" prefab="Fixtures/Box" word="hello" other="@title" pos="5 0">
          <with id="title" scale="3"/>
          <repeat count="2"><node id="item{n}"/></repeat>
        </use></node>)")
                            .Make<Teller>();

    EXPECT_EQ(teller->other->word, "hello");
    EXPECT_EQ(teller->other->other, teller) << "a reference that is passed in is the caller's";
    EXPECT_EQ(teller->other->node->Scale().x, 3);
    std::vector<std::string> names;
    for (const Ref<Node>& child : teller->node->Find("box")->Children())
        names.push_back(child->Name());
    EXPECT_THAT(names, testing::ElementsAre("title", "item1", "item2", "last"));
}

// A style is looked up in the data folder of the moment, the first of a name in the order of the files winning; an
// element's own attributes hold over it.
TEST_F(Scene, StylesComeFromTheDataFolderInUse)
{
    const std::string shipped = Resources::Folder();
    const TempFolder first;
    const TempFolder second;
    std::filesystem::create_directories(first / "Styles");
    std::filesystem::create_directories(second / "Styles");
    Files::Write(first / "Styles/a.xml", R"(<styles><style name="tone" word="first"/></styles>)");
    Files::Write(first / "Styles/b.xml", R"(<styles><style name="tone" word="later"/><style name="own" word="x"/>
        </styles>)");
    Files::Write(second / "Styles/a.xml", R"(<styles><style name="tone" word="second"/></styles>)");
    const auto word = [](const char* xml) { return Prefab::Parse(xml).Make<Teller>()->word; };

    Resources::SetFolder(first.Path());
    EXPECT_EQ(word(R"(<node><Teller style="tone"/></node>)"), "first");
    EXPECT_EQ(word(R"(<node><Teller style="own" word="mine"/></node>)"), "mine");
    Resources::SetFolder(second.Path());
    EXPECT_EQ(word(R"(<node><Teller style="tone"/></node>)"), "second");
    // Only the first folder has this style, so it must not linger from the earlier lookup.
    EXPECT_THROW(word(R"(<node><Teller style="own"/></node>)"), Error);
    // The folder is set for the whole program and not just for this test, so the one in use at the
    // start is put back.
    Resources::SetFolder(shipped);
}

TEST_F(Scene, BrokenTemplatesNameTheLine)
{
    const std::pair<const char*, const char*> cases[]{
        {"<Nobody/>", "no component class Nobody"},
        {"<Teller wrd='x'/>", "no field \"wrd\""},
        {"<Needy/>", "needs \"teller\""},
        {"<Needy teller='@none'/>", "id of no node"},
        {"<Needy teller='.'/>", "has no"},
        {"<Teller poked='Teller.OnPok'/>", "not a bound handler"},
        {"<node pos='1 x'/>", "not a number"},
        {"<use prefab='Nothing'/>", "no template"},
        {"<node id='a'/><node id='a'/>", "two nodes"},
        {"<node x=></node>", "attribute"},
    };
    for (const auto& [xml, problem] : cases) {
        const std::string text = Format("<node>\n{0}</node>", xml);
        EXPECT_THAT([&] { Prefab::Parse(text).BuildApart(); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::StartsWith("template:2: "), testing::HasSubstr(problem))));
    }
}

Routine Count()
{
    story += "a";
    co_await Wait::EndOfFrame();
    story += "b";
    co_await Wait::Seconds(0.1f);
    story += "c";
    co_await Wait::NextFrame();
    story += "never";
}

Routine Inner()
{
    co_await Wait::EndOfFrame();
    story += "inner ";
}

Routine Outer(Owner owner)
{
    co_await Wait::EndOfFrame();
    story += "outer ";
    Inner().Start(owner);
}

TEST_F(Scene, ARoutineStartedByAnotherWaitsForTheNextPass)
{
    const Ref<Node> owner = Node::Create("owner");
    Outer(owner).Start(owner);
    // Inner begins its wait during the very pass that resumed Outer, and that pass must not pick
    // it up.
    RunFrames();
    EXPECT_EQ(TakeStory(), "outer ");
    RunFrames();
    EXPECT_EQ(TakeStory(), "inner ");
}

TEST_F(Scene, RoutineWaitsAndDiesWithItsOwner)
{
    const Ref<Node> owner = Node::Create("owner");
    Count().Start(owner);
    EXPECT_EQ(story, "a");
    // The b comes at the end of the first frame, and two more frames fall short of 0.1 seconds.
    RunFrames(3);
    EXPECT_EQ(story, "ab");
    // The owner goes only at the end of the next frame, in which the 0.1 seconds run out, so c is
    // still told. The wait for the frame after that is never answered.
    owner->Destroy();
    RunFrames(5);
    EXPECT_EQ(story, "abc");
}

TEST_F(Scene, BackgroundLoadWaitsToBeLetInAndSparesKeptNodes)
{
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept", old);
    Scenes::KeepAlive(kept);
    const auto load = Scenes::LoadInBackground("Fixtures/Box");
    // Holds the load at kReady, so that the old nodes live on until the new ones are let in.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(World::Root().Find("title"));
    EXPECT_THROW(Scenes::Load("nowhere"), Error);
}

} // namespace
