/*
 * Follows rewards that are promised to the player but not yet paid, from the stored record to the
 * balance. Payout and Owe put a grant on the list, Receive pays one by its number, and ReceiveOwed
 * pays whatever is left; a grant leaves the list as it is settled. The tests compare the live
 * player with the record read back from storage.
 */
#include "game/data/User.h"

#include <gmock/gmock.h>

#include "game/data/SavedRecords.h"
#include "game/frame/Game.h"
#include "game/fx/Payout.h"
#include "game/rules/PropType.h"
#include "support/GameTest.h"
#include "support/LogSpy.h"

namespace {

constexpr int kHero = 110;

class OwedGrantsTest : public GameTest {
protected:
    static User& Player() { return *Game::user; }
    static UserData Saved() { return LoadRecord<UserData>(kPlayerId).value(); }
};

TEST_F(OwedGrantsTest, AGrantIsSavedWithItsPriceAndPaidOnce)
{
    Player().AddDiamond(-10, false);
    const Action landing = Payout(PropType::Gold, 200);
    const int64_t gold = Player().Gold();
    // The lower diamonds and the grant must be in the same stored record, while the gold in it is
    // still the old sum. A quit at this point then loses neither side of the trade.
    UserData saved = Saved();
    EXPECT_EQ(saved.diamond, Player().Diamond());
    ASSERT_EQ(saved.owedGrants.size(), 1u);
    EXPECT_EQ(saved.owedGrants[0].amount, 200);
    EXPECT_EQ(saved.gold, gold);

    // The second call must find the grant gone, so the gold rises by 200 and not by 400.
    landing();
    landing();
    EXPECT_EQ(Player().Gold(), gold + 200);
    saved = Saved();
    EXPECT_EQ(saved.gold, gold + 200);
    EXPECT_TRUE(saved.owedGrants.empty());
}

TEST_F(OwedGrantsTest, WhatIsLeftOwedIsPaidWholeAsRepricedAndOnlyOnce)
{
    Player().AddNewHero(kHero);
    // Owe returns the number of the new grant, or 0 when it refuses, as for chips without a unit,
    // a card or an amount of 0 below. Reprice replaces the 3 medals by 9 rather than adding to
    // them.
    const int wood = Player().Owe(PropType::Wood, 50);
    const int medals = Player().Owe(PropType::Medal, 3);
    const int chips = Player().Owe(PropType::HeroChip, 4, kHero);
    Player().Reprice(medals, 9);
    EXPECT_EQ(Player().OwedCount(), 3);
    EXPECT_EQ(Player().Owe(PropType::HeroChip, 4), 0) << "chips of no unit";
    EXPECT_EQ(Player().Owe(PropType::DoubleGoldCard, 1), 0);
    EXPECT_EQ(Player().Owe(PropType::Gold, 0), 0);
    EXPECT_NE(wood, chips);

    const int64_t woodBefore = Player().Wood();
    const int64_t medalsBefore = Player().Medal();
    const int chipsBefore = Player().GetChipCount(kHero);
    // Wood is paid by number first and must be skipped by both sweeps; the chips are paid by a
    // sweep and must be skipped by number afterwards.
    Player().Receive(wood);
    Player().ReceiveOwed();
    Player().ReceiveOwed();
    Player().Receive(chips);
    EXPECT_EQ(Player().Wood(), woodBefore + 50);
    EXPECT_EQ(Player().Medal(), medalsBefore + 9);
    EXPECT_EQ(Player().GetChipCount(kHero), chipsBefore + 4);
    EXPECT_TRUE(Saved().owedGrants.empty());
    EXPECT_EQ(Player().Owe(PropType::Gold, 1), chips + 1) << "numbers are not taken again in one game";
}

// A record of an older version has no grants; a damaged one may owe what can never be paid.
TEST_F(OwedGrantsTest, ARecordWithoutGrantsLoadsAndOneWithBadGrantsPaysNothingForThem)
{
    const std::optional<UserData> old = FromJsonText<UserData>(R"({"gold": 700, "diamond": 3})");
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(old->owedGrants.empty());
    EXPECT_EQ(old->gold, 700);

    UserData damaged;
    // The negative gold, the hero and the negative wood are dropped with one warning each, which
    // makes 3. The two diamond grants are paid, 2 + 1 = 3, although one has the number 0 and the
    // other shares its number with the wood.
    damaged.owedGrants = {{.number = 4, .propType = PropType::Gold, .amount = -500},
                          {.number = 5, .propType = PropType::Hero, .amount = 3},
                          {.number = 6, .propType = PropType::Diamond, .amount = 2},
                          {.number = 0, .propType = PropType::Diamond, .amount = 1},
                          {.number = 6, .propType = PropType::Wood, .amount = -1}};
    SaveRecord(kPlayerId, damaged);
    Restart();
    // Read after the restart, since that is what loads the damaged record and sets the balances
    // compared below.
    const int64_t gold = Player().Gold();
    const int64_t diamonds = Player().Diamond();
    const LogSpy warnings(LogType::Warning);
    Player().ReceiveOwed();
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_EQ(Player().Diamond(), diamonds + 3);
    EXPECT_EQ(warnings.Count("an owed grant"), 3);
    EXPECT_EQ(Player().OwedCount(), 0);
}

} // namespace
