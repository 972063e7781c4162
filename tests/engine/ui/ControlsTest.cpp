/*
 * Plays a user's taps, drags and keys on controls built from templates and checks their state and
 * the signals they send. A test builds its controls under a common root, connects lists that
 * collect the signalled values, then sends input at screen positions that must match the places
 * given in the template. Frames are run in between wherever a glide, a spring or typed text needs
 * them.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiTest.h"

namespace {

class ControlsTest : public UiTest {
protected:
    // Keeps a reference to the list, which must therefore live as long as values can still arrive.
    template <class T>
    void Record(Signal<T>& signal, std::vector<T>& values)
    {
        signal.Add(root, [&values](T value) { values.push_back(value); });
    }

    // Sends all the keystrokes before running a frame, so a field has to work through them in
    // order at once. One without a key counts as text.
    static void Type(std::initializer_list<Keystroke> keystrokes)
    {
        for (const Keystroke& keystroke : keystrokes)
            keystroke.key == Key::None ? Input::Type(keystroke.text) : Input::PressKey(keystroke.key);
        RunFrames();
    }

    // A view 200 high at the screen's 200..400, over a content 1000 high.
    Ref<ScrollRect> BuildList()
    {
        Build(R"(<node name="list" pos="300 300" size="200"><ScrollRect content="@rows" horizontal="false"/>
                 <node id="rows" anchor="top" pivot="top" size="200 1000"/></node>)");
        return At<ScrollRect>("list");
    }
};

TEST_F(ControlsTest, SignalsTellWhatThePlayerDidAndNotWhatCodeSet)
{
    Build(R"(<use prefab="Kit/Toggle" name="toggle" pos="100 600"/>
             <use prefab="Kit/Slider" name="slider" pos="300 500" size="248 56" maxValue="10"/>
             <use prefab="Kit/Dropdown" name="dropdown" pos="300 40" options="a; b; c"/>)");
    std::vector<bool> toggled;
    std::vector<float> slid;
    std::vector<int> chosen;
    Record(At<Toggle>("toggle")->valueChanged, toggled);
    Record(At<Slider>("slider")->valueChanged, slid);
    Record(At<Dropdown>("dropdown")->valueChanged, chosen);

    // Code sets these, so no list gets an entry. The 99 and the -1 are brought into range, to 10
    // and 0.
    At<Toggle>("toggle")->SetOn(true);
    At<Slider>("slider")->SetValue(99);
    At<Dropdown>("dropdown")->SetValue(-1);
    EXPECT_EQ(At<Slider>("slider")->Value(), 10);
    EXPECT_EQ(At<Dropdown>("dropdown")->Value(), 0);

    // The toggle is on by now, so the one tap that it accepts reports false. The slider is tapped
    // in its middle, which is 5 of 10.
    Tap({100, 600});
    At<Toggle>("toggle")->interactable = false;
    Tap({100, 600});
    Tap({300, 500});
    // The list would open below the screen, so its last option lies on the lower edge.
    Tap({300, 40});
    Tap({300, 30});
    EXPECT_EQ(toggled, std::vector{false});
    EXPECT_EQ(slid, std::vector{5.0f});
    EXPECT_EQ(chosen, std::vector{2});
    EXPECT_FALSE(root->Parent()->Find("DropdownList"));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit)
{
    Build(R"(<use prefab="Kit/InputField" name="field" pos="300 300" text="old" maxLength="5"/>)");
    const Ref<InputField> field = At<InputField>("field");
    std::vector<std::string> ended;
    Record(field->endEdit, ended);

    Type({{.text = "unheard"}});
    Tap({300, 300});
    // The newline and the stray byte are dropped and the rest replaces the old text, leaving a王b.
    // Left and Backspace then remove 王 as one character, and é goes in front, which gives éab.
    Type({{.text = "a\n\xff王b"}, {Key::Left}, {Key::Backspace}, {Key::Home}, {.text = "é"}});
    EXPECT_EQ(field->GetText(), "éab");
    Type({{Key::End}, {.text = "c😀"}, {Key::Enter}, {.text = "late"}});

    Tap({300, 300});
    Type({{Key::Delete}, {Key::Backspace}, {Key::Escape}});

    // A second tap puts the caret there; typing and a tap elsewhere may fall into one frame.
    Tap({300, 300});
    Tap({142, 300});
    Input::Type("x");
    Tap({900, 700});
    EXPECT_EQ(ended, (std::vector<std::string>{"éabc", "éabc", "xéabc"}));
}

TEST_F(ControlsTest, AFieldShowsThePartOfALongTextWithTheCaret)
{
    Build(R"(<use prefab="Kit/InputField" name="field" pos="300 300" size="120 56"/>)");
    Tap({300, 300});
    Type({{.text = "the quick brown fox"}});
    const Ref<Text> label = At<Text>("field/label");
    // During editing the end of the text shows, where the caret is; after Enter it is the
    // beginning.
    EXPECT_TRUE(label->GetText().ends_with("fox"));
    EXPECT_FALSE(label->Overflows());
    Type({{Key::Enter}});
    EXPECT_TRUE(label->GetText().starts_with("the"));
    EXPECT_FALSE(label->Overflows());
}

TEST_F(ControlsTest, AListFollowsTheFingerAlongItsAxisAndGlidesToRest)
{
    const Ref<ScrollRect> list = BuildList();
    Down({300, 220});
    // The finger also strays sideways, which must not move a list with horizontal off. It ends 300
    // - 220 = 80 higher, and of the 1000 - 200 = 800 that can scroll this leaves 1 - 80 / 800 =
    // 0.9.
    for (float y = 230; y <= 300; y += 10)
        Move({y, y});
    EXPECT_EQ(list->content->AnchoredPosition(), (Vec2{0, 80}));
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.9f);
    Up();
    RunFrames(150);
    EXPECT_GT(list->content->AnchoredPosition().y, 150);

    // Recording starts once the glide is over, so the frames at rest add nothing. The jump to the
    // end adds exactly one change, although code made it.
    std::vector<Vec2> changes;
    Record(list->valueChanged, changes);
    RunFrames(5);
    list->SetVerticalNormalizedPosition(0);
    RunFrames(5);
    EXPECT_EQ(changes, std::vector{Vec2{}});
    EXPECT_EQ(list->content->AnchoredPosition().y, 800);
}

TEST_F(ControlsTest, AListGivesBeyondItsEndAndSpringsBackUnlessDisabled)
{
    const Ref<ScrollRect> list = BuildList();
    Down({300, 390});
    Move({300, 90});
    const float pulled = list->content->AnchoredPosition().y;
    EXPECT_TRUE(pulled < -45 && pulled > -150) << pulled;
    // While disabled, the list stays where it was pulled even though the finger lifts; the spring
    // back waits until it is enabled again.
    list->SetEnabled(false);
    Up();
    RunFrames(10);
    EXPECT_EQ(list->content->AnchoredPosition().y, pulled);
    list->SetEnabled(true);
    RunFrames(30);
    EXPECT_EQ(list->content->AnchoredPosition().y, 0);

    list->SetVerticalNormalizedPosition(0);
    list->content->SetHeight(50);
    RunFrames(40);
    EXPECT_EQ(list->content->AnchoredPosition().y, 0) << "a short content rests at its pivot's end";
}

// As a guide does with the card that it points at, wherever the player left the list.
TEST_F(ControlsTest, AListBringsANodeIntoViewByTheLeastMoveEvenWhileThePlayerMayNot)
{
    Build(R"(<node name="list" pos="300 300" size="200"><ScrollRect content="@rows" horizontal="false"/>
             <node id="rows" anchor="top" pivot="top" size="200 1000">
               <node name="near" anchor="top" pivot="top" pos="0 -50" size="100 100"/>
               <node name="far" anchor="top" pivot="top" pos="0 -700" size="100 100"/>
               <node name="tall" anchor="top" pivot="top" pos="0 -400" size="100 300"/>
               <node name="last" anchor="top" pivot="top" pos="0 -950" size="100 50"/>
             </node></node>)");
    const Ref<ScrollRect> list = At<ScrollRect>("list");
    struct Case {
        const char* row;
        float from;
        float to;
    };
    // The row far spans 700 to 800 of the content, so its lower edge needs 800 - 200 = 600, while
    // from 650 it is in view already and nothing moves. The row near lies above the view and is
    // met at its upper edge, 50. The row tall is higher than the view, so its upper edge at 400
    // decides.
    for (const Case each : {Case{"far", 0, 600}, Case{"far", 650, 650}, Case{"near", 600, 50}, Case{"tall", 0, 400},
                            Case{"last", 100, 800}, Case{"near", 300, 50}}) {
        const Ref<Node> row = root->Find(std::string("list/rows/") + each.row);
        list->content->SetAnchoredPosition({0, each.from});
        EXPECT_EQ(list->Shows(*row), each.from == each.to) << each.row << " from " << each.from;
        EXPECT_EQ(list->IsBroughtIntoView(*row), each.from == each.to) << each.row << " from " << each.from;
        list->BringIntoView(*row);
        EXPECT_EQ(list->content->AnchoredPosition().y, each.to) << each.row << " from " << each.from;
        // The row tall can never be shown whole, yet it counts as brought into view once it is
        // placed as well as it can be. The std::string makes this compare text and not pointers.
        EXPECT_EQ(list->Shows(*row), each.row != std::string("tall")) << each.row;
        EXPECT_TRUE(list->IsBroughtIntoView(*row)) << each.row << " from " << each.from;
    }

    // In the middle of a glide, and where the player may not move it.
    const Ref<Node> far = root->Find("list/rows/far");
    list->content->SetAnchoredPosition({0, 0});
    Down({300, 220});
    Move({300, 320});
    Up();
    // This must also end the glide, or the list would move on from 600 in the frames that follow.
    list->BringIntoView(*far);
    RunFrames(30);
    EXPECT_EQ(list->content->AnchoredPosition().y, 600);
    list->vertical = false;
    list->content->SetAnchoredPosition({0, 0});
    list->BringIntoView(*far);
    EXPECT_TRUE(list->Shows(*far));
}

} // namespace
