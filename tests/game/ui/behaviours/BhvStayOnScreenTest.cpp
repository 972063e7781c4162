/*
 * Places a 100 x 60 sign at spots partly off the screen, with or without a button in the corner,
 * and checks where it is then shown. The local position is only the place the sign asks for; where
 * it ended up is read through ScreenBounds, after frames have run. The last test calls ShiftInto
 * directly, without a scene.
 */
#include "game/ui/behaviours/BhvStayOnScreen.h"

#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

// A sign of 100 x 60 on a screen of 1334 x 750, kept 12 in from its edges.
class BhvStayOnScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Build(R"(<node name="anchor"><node name="sign"><BhvStayOnScreen/><node size="100 60"/></node></node>
                 <image name="button" pos="1250 60" size="120 100" touchTarget="true" active="false"/>)");
        sign = root->Find("anchor/sign");
        button = root->Find("button");
    }

    Vec2 ShownAt(Vec2 place)
    {
        sign->SetLocalPosition(place);
        RunFrames();
        return BhvStayOnScreen::ScreenBounds(*sign)->Center();
    }

    Ref<Node> sign;
    Ref<Node> button;
};

TEST_F(BhvStayOnScreenTest, SlidesAlongTheEdgesThatWouldCutIt)
{
    // With the margin of 12 and half the sign's size, its centre can lie from 62 to 1272 across
    // and from 42 to 708 up.
    const struct {
        Vec2 place;
        Vec2 shown;
    } cases[] = {
        {{600, 400}, {600, 400}},   // in sight: its own place
        {{1330, 400}, {1272, 400}}, // right
        {{-20, 740}, {62, 708}},    // left and top
        {{700, 0}, {700, 42}},      // bottom
    };
    for (const auto& each : cases)
        EXPECT_EQ(ShownAt(each.place), each.shown) << each.place.x << "," << each.place.y;
}

TEST_F(BhvStayOnScreenTest, GoesBackToItsPlaceAndFollowsItsAnchor)
{
    ShownAt({1330, 400});
    root->Find("anchor")->SetLocalPosition({-700, 0});
    RunFrames();
    // The anchor takes the sign from 1330 to 630, well in sight, so the earlier push to 1272 must
    // be gone.
    EXPECT_EQ(BhvStayOnScreen::ScreenBounds(*sign)->Center(), (Vec2{630, 400}));
    EXPECT_EQ(sign->LocalPosition(), (Vec2{1330, 400}));
}

// A page's button in the corner would hide the sign that slides into it, and take its taps.
TEST_F(BhvStayOnScreenTest, RisesClearOfTheButtonsOverItThatCanBeSeen)
{
    const struct {
        const char* what;
        Vec2 buttonSize;
        float alpha;
        Vec2 shown;
    } cases[] = {
        {"a button", {120, 100}, 1, {1272, 140}},
        {"a strip that only keeps touches off", {120, 100}, 0, {1272, 42}},
        {"a backdrop over the whole screen", {4000, 4000}, 1, {1272, 42}},
    };
    for (const auto& each : cases) {
        button->SetActive(true);
        button->SetSize(each.buttonSize);
        button->Get<Image>()->SetAlpha(each.alpha);
        // The first button reaches up to 110, so the sign's centre rises to 110 + 30 = 140 and
        // rests on its top edge.
        EXPECT_EQ(ShownAt({1330, 0}), each.shown) << each.what;
    }
    button->SetActive(false);
    EXPECT_EQ(ShownAt({1330, 0}), (Vec2{1272, 42}));
}

TEST(BhvStayOnScreenShift, KeepsTheLowerLeftCornerOfWhatCannotFit)
{
    const Rect area{{12, 12}, {1310, 726}};
    // The area starts at 12, so a left edge at -100 moves by 112 and one at 100 by -88, while the
    // right end is left to stick out.
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{-100, 100}, {1500, 60}}, area), (Vec2{112, 0}));
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{0, 100}, {1500, 60}}, area), (Vec2{12, 0}));
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{100, 100}, {1500, 60}}, area), (Vec2{-88, 0}));
}

} // namespace
