/*
 * Checks the count text, icon size and pulse of a reward widget built from a small inline prefab,
 * without the rest of the game.
 */
#include "game/army/RewardItem.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

using RewardItemTest = GameTest;

Ref<RewardItem> MakeItem()
{
    return Prefab::Parse(
               R"(<node><RewardItem iconImg="@icon" textCount="@count"/><image id="icon"/><text id="count"/></node>)")
        .Make<RewardItem>();
}

TEST_F(RewardItemTest, AHeroCountsAsOneAndLeavesNoSmallIconBehind)
{
    const Ref<RewardItem> item = MakeItem();
    // For a hero the number is the id, so 110 must not be shown as an amount.
    item->InitRewardItem(PropType::Hero, 110, false);
    EXPECT_EQ(item->TextCount()->GetText(), "x1");
    EXPECT_EQ(item->node->Find("icon")->Scale().x, 0.3f);

    // The same widget is filled again, because the hero's icon scale of 0.3 would otherwise stick
    // to the gold icon.
    item->InitRewardItem({PropType::Gold, 12345}, false);
    EXPECT_EQ(item->TextCount()->GetText(), "x12.3K");
    EXPECT_EQ(item->node->Find("icon")->Scale().x, 1);
}

TEST_F(RewardItemTest, OnlyAChangedCountPulses)
{
    const Ref<RewardItem> item = MakeItem();
    item->InitRewardItem(PropType::Wood, 5, false);
    // The widget already shows 5, so the first round changes nothing and must not pulse; 10 does.
    for (const int count : {5, 10}) {
        item->ResetCount(count, true);
        RunFrames(5);
        EXPECT_EQ(item->TextCount()->node->Scale().x > 1, count != 5);
    }
}

} // namespace
