/*
 * Moves a simulated finger or mouse over UI nodes and world colliders and checks who hears what,
 * and in which order. Watch puts a Witness on a node, which appends each event to the fixture's
 * log as "name.event ", and Heard returns that log and empties it. A bare call to Heard therefore
 * drops the events of the preparation, so that the next expectation covers only the step after it.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "support/LogSpy.h"
#include "support/UiTest.h"

namespace {

struct Witness : Component, PointerListener {
    void OnFingerIn(const PointerEvent&) override { Note("in"); }
    void OnPress(const PointerEvent&) override { Note("press"); }
    void OnRelease(const PointerEvent&) override { Note("release"); }
    void OnTap(const PointerEvent&) override { Note("tap"); }
    void OnPressLost(const PointerEvent&) override { Note("lost"); }
    void OnFingerOut(const PointerEvent&) override { Note("out"); }
    void Note(const char* what) const { *log += node->Name() + "." + what + " "; }

    // Borrowed from the fixture. Watch sets it before any event can arrive, since Note writes
    // through it unchecked.
    std::string* log = nullptr;
};

class PointerTest : public UiTest {
protected:
    void Watch(Ref<Node> node) { node->Add<Witness>()->log = &log; }
    std::string Heard() { return std::exchange(log, ""); }

    std::string log;
};

TEST_F(PointerTest, APressBubblesToTheNearestListenerAndTapsOnlyWhereItEnds)
{
    Build(R"(<node name="page"><node name="a" pos="100 100"><image size="50" touchTarget="true"/></node>
             <node name="b" pos="200 100" size="50"/></node>)");
    for (const char* path : {"page", "page/a", "page/b"})
        Watch(root->Find(path));

    Tap({100, 100});
    // The touched image is a child of a and has no listener. In and out reach both a and page,
    // while press, release and tap stop at a, the nearest.
    EXPECT_EQ(Heard(), "a.in page.in a.press a.release a.tap a.out page.out ");
    Down({100, 100});
    Heard();
    Move({200, 100});
    Up();
    // The release still goes to a, which took the press, but without a tap because the finger
    // ended over b. The page stays entered throughout, so it hears no second in. b has no image:
    // its Witness and its size are enough to take the touch.
    EXPECT_EQ(Heard(), "a.out b.in a.release page.out b.out ");

    Down({100, 100});
    Heard();
    Input::CancelTouches();
    RunFrames();
    EXPECT_EQ(Heard(), "a.lost a.release a.out page.out ");
}

TEST_F(PointerTest, AFingerMeetsTheForemostThingThatTakesTouches)
{
    // The front piece comes after "back" and so lies over it; "back" is the answer wherever the
    // front lets the touch pass. An invisible colour still catches. The rotated strip reaches y -5
    // to 45 and covers the centre, which it would miss unrotated at 19 to 21. The mask spans x 20
    // to 40, so it cuts its large image away from the touch.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<image name="x" size="50" touchTarget="true" color="#00000000"/>)", "x"},
        {R"(<image name="x" size="50 2" pos="0 20" rotation="90" scale="-1 1" touchTarget="true"/>)", "x"},
        {R"(<image size="50"/>)", "back"},
        {R"(<image size="50"><UIButton/></image>)", "back"},
        {R"(<image size="50" touchTarget="true" enabled="false"/>)", "back"},
        {R"(<node scale="0"><image size="50" touchTarget="true"/></node>)", "back"},
        {R"(<node><CanvasGroup blocksTouches="false"/><image size="50" touchTarget="true"/></node>)", "back"},
        {R"(<node pos="30 0" size="20"><RectMask/><image size="200" touchTarget="true"/></node>)", "back"},
    };
    for (const auto& [front, expected] : cases) {
        Build(R"(<node pos="100 100"><image name="back" size="100" touchTarget="true"/>)" + front + "</node>");
        EXPECT_EQ(Hit::At({100, 100}).node->Name(), expected) << front;
        World::Quit();
    }
}

TEST_F(PointerTest, AGraphicMayLetATouchThrough)
{
    struct LeftHalf : Image {
        // The point is in the same space as the one given to Hit::At, not relative to the node: 90
        // and 110 fall on either side of 100, and both lie inside the node's 50 to 150.
        bool CatchesTouch(Vec2 point) const override { return point.x < 100; }
    };
    Build(R"(<node name="mask" pos="100 100" size="100"/>)");
    root->Find("mask")->Add<LeftHalf>()->touchTarget = true;
    EXPECT_TRUE(Hit::At({90, 100}).isUi);
    EXPECT_FALSE(Hit::At({110, 100}).isUi);
}

TEST_F(PointerTest, ADragInAListCancelsThePressUnlessTheListIsLocked)
{
    const char* xml = R"(<node name="list" pos="200 200" size="200"><ScrollRect content="@rows" {lock}/>
                         <node id="rows" size="200 900"><node name="row" size="200"/></node></node>)";
    for (const bool isLocked : {false, true}) {
        Build(ReplaceAll(xml, "{lock}", isLocked ? R"(horizontal="false" vertical="false")" : ""));
        Watch(root->Find("list/rows/row"));
        Down({200, 200});
        Move({200, 205});
        // Five units of movement are not yet a drag, so the press is still alive. The 40 below are
        // enough for the list to take it over.
        EXPECT_EQ(Heard(), "row.in row.press ");
        Move({200, 240});
        Up();
        EXPECT_EQ(Heard(), isLocked ? "row.release row.tap row.out " : "row.lost row.release row.out ");
        World::Quit();
    }
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsButtonAndTheFingerStaysOverUi)
{
    Build(R"(<node name="a" pos="100 100" size="50"><UIButton/></node>)");
    const LogSpy exceptions(LogType::Exception);
    // The handler switches its own node off and then throws. The Witness, added after the button,
    // must still hear the tap, but the inactive node hears no out.
    At<UIButton>("a")->click.Add(root, [this] {
        root->Find("a")->SetActive(false);
        throw std::runtime_error("oops");
    });
    Watch(root->Find("a"));
    Tap({100, 100});
    EXPECT_EQ(exceptions.Count("oops"), 1);
    EXPECT_EQ(Heard(), "a.in a.press a.release a.tap ");
    EXPECT_TRUE(Pointers::IsOverUi(Input::kMouseFinger));

    root->Find("a")->SetActive(true);
    Down({100, 100});
    root->Find("a")->Destroy();
    RunFrames();
    Heard();
    Up();
    // The pressed node is gone before the finger lifts, so the release must find nobody to tell.
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, CollidersGetEventsUnderACameraThatOptsInAndBehindTheUi)
{
    Build(R"(<image name="cover" active="false" size="4000" touchTarget="true"/>)");
    // The sensor shares the castle's place and has the higher priority, but no Witness. If it were
    // picked, the castle would hear nothing.
    const Ref<Node> world = Prefab::Parse(R"(<node><Camera/><node name="castle" pos="2 1"><CircleCollider/></node>
        <node pos="2 1"><CircleCollider isSensor="true" priority="1"/></node></node>)")
                                .Make();
    Watch(world->Find("castle"));
    const Vec2 point = Camera::Main()->WorldToScreen({2, 1});

    Tap(point);
    EXPECT_EQ(Heard(), "");
    // The picker goes on the camera's own node; until then the same tap reaches no collider.
    world->Add<TouchPicker>();
    Tap(point);
    EXPECT_EQ(Heard(), "castle.in castle.press castle.release castle.tap castle.out ");
    EXPECT_FALSE(Pointers::IsOverUi(Input::kMouseFinger));
    root->Find("cover")->SetActive(true);
    Tap(point);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, TheWheelPinchesOnlyWhereNoUiIsUnderTheMouse)
{
    Build(R"(<image pos="100 100" size="50" touchTarget="true"/>)");
    for (const float x : {100.0f, 300.0f}) {
        Move({x, 100});
        Input::TurnWheel(1);
        RunFrames(2);
        EXPECT_EQ(Input::Touches().size(), x == 100 ? 0u : 2u);
    }
    // Relies on 300 being the last x of the loop: the two fingers of that pinch are still down.
    EXPECT_FALSE(Pointers::IsOverUi(Input::Touches().at(0).fingerId));
}

} // namespace
