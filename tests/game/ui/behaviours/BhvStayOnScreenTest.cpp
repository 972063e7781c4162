#include "game/ui/behaviours/BhvStayOnScreen.h"

#include "support/UiTest.h"

namespace {

// A sign of 100 x 60 on a screen of 1334 x 750, kept 12 in from its edges.
class BhvStayOnScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Build(R"(<node name="anchor"><node name="sign"><BhvStayOnScreen/><node size="100 60"/></node></node>)");
        sign = root->Find("anchor/sign");
    }

    Vec2 ShownAt(Vec2 place)
    {
        sign->SetLocalPosition(place);
        RunFrames();
        return BhvStayOnScreen::ScreenBounds(*sign)->Center();
    }

    Ref<Node> sign;
};

TEST_F(BhvStayOnScreenTest, SlidesAlongTheEdgesThatWouldCutIt)
{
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
    EXPECT_EQ(BhvStayOnScreen::ScreenBounds(*sign)->Center(), (Vec2{630, 400}));
    EXPECT_EQ(sign->LocalPosition(), (Vec2{1330, 400}));
}

TEST(BhvStayOnScreenShift, KeepsTheLowerLeftCornerOfWhatCannotFit)
{
    const Rect area{{12, 12}, {1310, 726}};
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{-100, 100}, {1500, 60}}, area), (Vec2{112, 0}));
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{0, 100}, {1500, 60}}, area), (Vec2{12, 0}));
    EXPECT_EQ(BhvStayOnScreen::ShiftInto({{100, 100}, {1500, 60}}, area), (Vec2{-88, 0}));
}

} // namespace
