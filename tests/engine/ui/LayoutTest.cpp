/*
 * Builds small node trees from XML and compares where the layout components put things with sums
 * that can be done by hand. Rectangles are read in the root's space through RectOf, sizes and
 * positions from the nodes. After a change a test runs frames before it looks, or asks for a
 * rebuild itself.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiSpace.h"
#include "support/UiTest.h"

namespace {

class LayoutTest : public UiTest {
protected:
    Rect RectOf(std::string_view path) const { return UiSpace::RelativeRect(*root, *root->Find(path)); }
};

TEST_F(LayoutTest, ALinePlacesItsActiveChildrenWhateverTheirPivots)
{
    Build(R"(<node name="row" pivot="bottom-left" size="200 100">
               <HorizontalLayout padding="10 0 30 20" spacing="4" alignChildren="Bottom"/>
               <node name="a" size="20 10" pivot="top-right"/>
               <node size="50" active="false"/>
               <node name="b" size="36 40"/>
             </node>)");
    // Padding reads left, top, right, bottom. Inside it 200 - 10 - 30 = 160 is left for 20 + 4 +
    // 36 = 60, so a starts at 10 + 50 = 60 and b at 60 + 20 + 4 = 84. The inactive child adds
    // neither width nor gap.
    EXPECT_EQ(RectOf("row/a"), (Rect{{60, 20}, {20, 10}}));
    EXPECT_EQ(RectOf("row/b"), (Rect{{84, 20}, {36, 40}}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrItsCount)
{
    // Width 34 holds three cells of 10 with gaps of 2, so the fifth is second in row two. One
    // column drops its bottom to -(4 * 12 + 10) = -58, and one row runs past the width to 4 * 12 =
    // 48.
    const std::pair<std::string, Rect> cases[] = {
        {"", {{12, -22}, {10, 10}}},
        {R"(columns="1")", {{0, -58}, {10, 10}}},
        {R"(rows="1")", {{48, -10}, {10, 10}}},
    };
    for (const auto& [constraint, fifth] : cases) {
        Build(R"(<node name="grid" pivot="top-left" size="34 0"><GridLayout cellSize="10" spacing="2" )" + constraint +
              R"(/><SizeFitter fitWidth="false"/><repeat count="5"><node name="{n}"/></repeat></node>)");
        EXPECT_EQ(RectOf("grid/5"), fifth) << constraint;
        EXPECT_EQ(RectOf("grid").min.y, fifth.min.y) << constraint;
    }
}

TEST_F(LayoutTest, NestedFittersSettleWithinTheFrameAndOnDemandWhileInactive)
{
    Build(R"(<node name="column"><VerticalLayout/><SizeFitter/>
               <node name="bubble"><HorizontalLayout padding="5"/><SizeFitter/>
                 <text name="words" text="a"><SizeFitter maxWidth="100"/></text>
               </node>
               <node size="10"/>
             </node>)");
    const Ref<Text> words = At<Text>("column/bubble/words");
    const Vec2 oneLetter = root->Find("column")->Size();
    EXPECT_EQ(oneLetter, (Vec2{words->PreferredWidth() + 10, words->PreferredHeight() + 20}));

    words->SetText("so many words that they have to wrap");
    RunFrames();
    EXPECT_EQ(root->Find("column")->Size().x, 110);
    EXPECT_GT(root->Find("column")->Size().y, oneLetter.y + 48);
    EXPECT_FALSE(words->Overflows());

    root->SetActive(false);
    words->SetText("a");
    // No frame runs here, so this call alone must settle the inactive tree.
    Layout::Rebuild(*root);
    EXPECT_EQ(root->Find("column")->Size(), oneLetter);
}

TEST_F(LayoutTest, AChildThatCodeMovesStaysThereUntilSomethingChanges)
{
    Build(
        R"(<node name="row" size="100"><HorizontalLayout/><node name="a" size="10"/><node name="b" size="10"/></node>)");
    const Ref<Node> b = root->Find("row/b");
    b->SetAnchoredPosition({70, 0});
    RunFrames(2);
    EXPECT_EQ(b->AnchoredPosition().x, 70);
    root->Find("row/a")->SetWidth(30);
    RunFrames();
    // The new layout overrides the 70: a's 30 plus half of b's 10, from the row's left edge.
    EXPECT_EQ(b->AnchoredPosition().x, 35);
}

TEST_F(LayoutTest, RelativeBoundsHoldTheActiveDescendants)
{
    Build(R"(<node name="space" pos="10 0" scale="2"/>
             <node name="target" pos="50 0" size="20">
               <node pos="20 0" size="20 4" scale="-1 1"/>
               <node size="900" active="false"/>
             </node>)");
    // Target and mirrored child span x 40 to 80 and y -10 to 10. Less the space's 10 and halved by
    // its scale, that is 15 to 35 and -5 to 5.
    EXPECT_EQ(UiSpace::RelativeBounds(*root->Find("space"), *root->Find("target")), (Rect{{15, -5}, {20, 10}}));
}

} // namespace
