/*
 * Checks the parsing of unit lists, the shuffles and random draws, and the binding of data to a
 * row of widgets. The lists are texts of id-count pieces split by semicolons, from which the
 * parsers build flat ids, pairs or sums. Binding goes through a small widget that records what it
 * was given, so a test can read the result as text.
 */
#include "game/rules/Tools.h"

#include "engine/scene/Component.h"
#include "game/config/ConfigTables.h"
#include "game/rules/GlobalLists.h"
#include "support/LogSpy.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// SetText appends instead of replacing, so the text comes out right only if the id is set before
// the count.
struct Widget : Component {
    void InitRewardItem(const RewardInfo& reward, bool) { text = std::to_string(reward.RewardCount); }
    void InitSoldiersIconItem(int id) { text = std::to_string(id); }
    void SetText(const std::string& count) { text += count; }

    std::string text;
};

using ToolsWithNodes = SceneTest;

} // namespace

TEST(Tools, UnitListsKeepTheirOrderAndSumRepeatedIds)
{
    // Spaces and a plus sign are accepted, and a count of 0 adds no unit. The building list below
    // keeps its zero entry and its repeated id.
    EXPECT_THAT(Tools::ParseBattleUnitIds("11-2; 10 - +1;12-0"), ElementsAre(11, 11, 10));
    EXPECT_THAT(Tools::ParseBattleUnitIds(""), IsEmpty());
    EXPECT_THAT(Tools::ParseBuildingUnits("601001-0;601001-7"),
                ElementsAre(SoliderData{601001, 0}, SoliderData{601001, 7}));

    // The repeated id keeps its first place and sums to 2 + 3 = 5; a count of 0 still leaves a
    // key.
    StageCfgMgr::Instance().Dict().Set(5, {.soldiers = "102001-2;101001-0;102001-3"});
    EXPECT_THAT(Tools::ParseStageUnitIds(5).Keys(), ElementsAre(102001, 101001));
    EXPECT_EQ(Tools::ParseStageUnitIds(5).At(102001), 5);
}

TEST(Tools, ABadPieceIsLoggedAndTheRestIsRead)
{
    // Each bad piece sits between two good ones, which must survive it. A count of 2000000000 fits
    // an int and is refused all the same. The error names the whole text and is logged once.
    for (const std::string piece : {"", "7", "7-2-5", "7--2", "x-1", "7-1.5", "7-2000000000", "7-99999999999"}) {
        const LogSpy errors(LogType::Error);
        const std::string text = "10-1;" + piece + ";11-1";
        EXPECT_THAT(Tools::ParseBattleUnitIds(text), ElementsAre(10, 11)) << piece;
        EXPECT_EQ(errors.Count("士兵数据错误! soldiers = " + text), 1) << piece;
    }
}

TEST(Tools, ShufflesReachEveryOrderAndDrawsAreDistinct)
{
    std::set<std::vector<int>> copies;
    std::set<std::vector<int>> inPlace;
    std::set<std::vector<int>> draws;
    // Three items have six orders, and a hundred even shuffles miss one of them less than once in
    // ten million runs. The copy is taken first, because the second call changes the list itself.
    for (int i = 0; i < 100; i++) {
        std::vector list{1, 2, 3};
        copies.insert(Tools::RandomSortList(list));
        inPlace.insert(Global::RandomSortList(list));
        draws.insert(Global::GetRandomArr(3, 4, 1));
    }
    EXPECT_EQ(copies.size(), 6u);
    EXPECT_EQ(inPlace, copies);
    EXPECT_EQ(draws, copies);
    // Three numbers are asked for but just 0 and 1 exist below the excluded bound of 2, so the
    // result is shorter than requested.
    EXPECT_THAT(Global::GetRandomArr(3, 2, 0), ElementsAre(0, 1));
}

TEST_F(ToolsWithNodes, WidgetsWithoutDataAreHidden)
{
    std::vector<Ref<Widget>> widgets;
    for (int i = 0; i < 3; i++)
        widgets.push_back(Node::Create("widget")->Add<Widget>());
    const auto shown = [&widgets] {
        std::vector<std::string> texts;
        for (const Ref<Widget>& widget : widgets)
            texts.push_back(widget->node->IsActiveItself() ? widget->text : "hidden");
        return texts;
    };

    Tools::BindToData(widgets, {{PropType::Gold, 70}}, false);
    EXPECT_THAT(shown(), ElementsAre("70", "hidden", "hidden"));
    // A zero count hides the widget at its own place instead of moving the next entry up. The
    // second widget, hidden by the first binding, has to come back.
    Tools::BindToData(widgets, {{10, 0}, {11, 4}});
    EXPECT_THAT(shown(), ElementsAre("hidden", "11-4", "hidden"));
}
