/*
 * Checks a list that shows many entries on a few reused items. Init's callback names an item after
 * the entry it is given, so Shown tells which entries are on view, and the tests scroll, resize or
 * pull the list and compare these names.
 */
#include "game/ui/RecyclingScrollView.h"

#include "support/UiTest.h"

namespace {

// A view of 300 x 300 about (500, 400), for three items of 100 after a margin of 10. An item is named for its entry.
class RecyclingScrollViewTest : public UiTest {
protected:
    void BuildList(const std::string& scrollType, const std::string& leadingEdge)
    {
        // The content has its anchor and pivot on the leading edge, so position 0 is the start of
        // the list for both directions.
        Build(R"(<node name="list" pos="500 400" size="300"><RecyclingScrollView/><ScrollRect content="@content"/>
                   <RecyclingScrollViewHelper itemPrefab="Others/flyEffect" itemSize="100" showItemCount="3" padding="10"
                                              scrollType=")" +
              scrollType + R"("/><node id="content" size="300" anchor=")" + leadingEdge + R"(" pivot=")" + leadingEdge +
              R"("/></node>)");
        list = At<RecyclingScrollView>("list");
    }

    void Init(int count)
    {
        list->Init(count, [this](Ref<Node> item, int index) {
            // Holds for all tests that use Init: the callback must not be asked for an entry past
            // the end, even after the list has shrunk.
            EXPECT_LT(index, list->DataNum());
            item->SetName(std::to_string(index));
        });
    }

    void ScrollTo(Vec2 position)
    {
        list->ContentRect()->SetAnchoredPosition(position);
        RunFrames();
    }

    std::string Shown() const
    {
        std::string names;
        for (const Ref<Node>& item : list->ItemList())
            names += item->IsActiveItself() ? item->Name() + " " : "";
        return names;
    }

    Ref<RecyclingScrollView> list;
};

TEST_F(RecyclingScrollViewTest, AHundredEntriesScrollOnFourItemsAlongEitherAxis)
{
    for (const bool isVertical : {true, false}) {
        BuildList(isVertical ? "Vertical" : "Horizontal", isVertical ? "top" : "left");
        const Vec2 forward = isVertical ? Vec2{0, 1} : Vec2{-1, 0};
        Init(100);
        EXPECT_EQ(Shown(), "0 1 2 3 ");

        // The end of the list: 100 items and a margin of 10 at both ends make 10020, less the view
        // of 300. The spare fourth item shows 96, as there is no entry 100.
        ScrollTo(forward * 9720);
        EXPECT_EQ(Shown(), "96 97 98 99 ");
        EXPECT_FLOAT_EQ(list->ScrollValue(), 1);
        // 350 less the margin is 340, so entry 3 is the first in view, and it lies at 10 + 3 * 100
        // = 310.
        ScrollTo(forward * 350);
        EXPECT_EQ(Shown(), "3 4 5 6 ");
        EXPECT_EQ(list->ItemList()[0]->AnchoredPosition(), forward * -310);
        EXPECT_EQ(list->ContentRect()->ChildCount(), 4);
    }
}

TEST_F(RecyclingScrollViewTest, NeverShowsAnEntryBeyondAnEmptyOrShrunkenList)
{
    BuildList("Vertical", "top");
    Init(0);
    ScrollTo({0, 500});
    EXPECT_EQ(Shown(), "");
    // An empty list has no length to scroll over, yet the value must be a plain 0.
    EXPECT_EQ(list->ScrollValue(), 0);

    Init(100);
    ScrollTo({0, 2050});
    list->SetDataNum(2);
    list->UpdateItems();
    // The list was scrolled far past its two remaining entries and needs time to come back to
    // them.
    RunFrames(90);
    EXPECT_EQ(Shown(), "0 1 ");
    list->SetDataNum(3);
    EXPECT_EQ(Shown(), "0 1 2 ");
}

TEST_F(RecyclingScrollViewTest, InitAgainNeitherGrowsTheListNorDoublesItsCallbacks)
{
    BuildList("Vertical", "top");
    list->SetPadding({.top = 5});
    Init(10);
    Init(10);
    // Ten items, the margin of 10 at both ends and the 5 set above; a second Init must not add to
    // it.
    EXPECT_EQ(list->ContentRect()->Size().y, 1025);
    EXPECT_EQ(list->ContentRect()->ChildCount(), 4);

    int scrolls = 0;
    list->SetOnValueChangedCallBack([&](float) { ++scrolls; });
    ScrollTo({0, 50});
    EXPECT_EQ(scrolls, 1);
}

TEST_F(RecyclingScrollViewTest, APullPastTheBottomLoadsAsOftenAsAllowed)
{
    BuildList("Vertical", "top");
    Init(4);
    list->SetLoadNewDataCall([this] { list->SetDataNum(list->DataNum() + 1); }, 2);
    const auto pull = [] {
        Down({500, 260});
        Move({500, 280});
        Move({500, 740});
        Move({500, 745});
        Up();
    };

    // The second comes while the first is loading.
    pull();
    pull();
    RunFrames(60);
    EXPECT_EQ(list->DataNum(), 5);

    for (int i = 0; i < 2; ++i) {
        pull();
        RunFrames(60);
    }
    // Only one of these two pulls loads, as the limit of 2 is then used up.
    EXPECT_EQ(list->DataNum(), 6);
}

} // namespace
