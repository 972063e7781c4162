/*
 * Drives the player's User object through its public methods and checks three outcomes: the state
 * in memory, the record that reached the preferences, and the messages, tips and journal lines
 * given on the way. Tests start from a new player with 1000 gold, 20 diamonds and an army of four
 * of unit 10 and five of unit 11, so expected numbers build on these. Saved reads the stored
 * record back, and Restart shows what outlasts the running game. A Listener has to exist before
 * the change whose messages it should note.
 */
#include "game/data/User.h"

#include <gmock/gmock.h>

#include <limits>

#include "device/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/SavedRecords.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/pvp/UserPvpData.h"
#include "support/GameTest.h"
#include "support/LogSpy.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kHero = 110;
constexpr int kOtherHero = 130;

// Notes the messages about gold and the army, with what a listener would see then.
class Listener : public Component {
public:
    // Names the handlers for the two messages that OnCreate subscribes to; a further message needs
    // an entry in both places.
    void Bind(Binder& bind) override { BIND_HANDLERS(MsgGoldChanged, MsgSoldiersCountChange); }

    std::vector<int64_t> goldSeen;
    std::vector<int> armySeen;

private:
    void OnCreate() override
    {
        Game::msgCenter->AddMessage(this, MsgEventDefine::MsgGoldChanged);
        Game::msgCenter->AddMessage(this, MsgEventDefine::MsgSoldiersCountChange);
    }
    // The balance is read while the message is handled, so the noted values also prove that the
    // change comes before its announcement.
    void MsgGoldChanged() { goldSeen.push_back(Game::user->Gold()); }
    void MsgSoldiersCountChange() { armySeen.push_back(Game::user->GetPopulationCount(false)); }
};

class UserTest : public GameTest {
protected:
    static User& Player() { return *Game::user; }
    // Deciphers what is stored instead of looking at memory, and fails the test by an exception if
    // there is no readable record.
    static UserData Saved() { return LoadRecord<UserData>(kPlayerId).value(); }
    static Ref<Listener> Listen() { return Node::Create("listener")->Add<Listener>(); }
};

TEST_F(UserTest, AFirstStartIsTrackedOnceAndStoresNothingUntilAChange)
{
    EXPECT_FALSE(CryptoPrefs::HasKey(kPlayerId));
    User notLoaded;
    // Enabling saves is not enough: a User that has not loaded a player must not write a record.
    notLoaded.SetEnableSave(true);
    notLoaded.Save();
    EXPECT_FALSE(CryptoPrefs::HasKey("vantreles"));

    // A change is stored when saving is enabled and the call asks for it. The first add lacks the
    // one, the second the other, so neither writes.
    Player().SetEnableSave(false);
    Player().AddDiamond(1, true);
    Player().SetEnableSave(true);
    Player().AddDiamond(1, false);
    EXPECT_FALSE(CryptoPrefs::HasKey(kPlayerId));

    // Without this the next start would again find no record and count as a first one. The single
    // journal line shows that it does not.
    Player().Save();
    Restart();
    EXPECT_THAT(services.JournalLines("tracking", "first_login_time"),
                ElementsAre(HasSubstr("2026-03-10 12:00:00.000")));
}

TEST_F(UserTest, EverythingIsAsItWasLeftAfterARestart)
{
    Player().SetPlayerName("小\"明\"");
    // The amount does not fit in 32 bits. With the 20 diamonds of a new player it makes
    // 5,000,000,020.
    Player().AddDiamond(5'000'000'000, true);
    Player().AddNewHero(kHero);
    Player().HeroDie(kHero);
    Player().PassStage(1);
    Player().SaveStageSoldiersInfo(2, {{101001, 3}, {102001, 1}});
    // An empty list does not wipe the soldiers saved just before; they are still there after the
    // restart.
    Player().SaveStageSoldiersInfo(2, {});
    // An empty text is a value of its own here: reading it back gives "" and not the fallback that
    // is passed in.
    Player().SaveStageBuidingInfo(2, "");
    Player().SetBuildingUpgradeTime(BuildingType::WallTop, 1'773'144'000'123);
    Player().AddStageBridgeInfo(1102, "0102");
    Player().setupData.musicVolume = 0.25f;
    Player().SaveSetup();
    const std::string before = CryptoPrefs::GetString(kPlayerId);

    Restart();
    EXPECT_EQ(Player().PlayerName(), "小\"明\"");
    EXPECT_EQ(Player().Diamond(), 5'000'000'020);
    EXPECT_THAT(Player().GetDeathHeroIds(), ElementsAre(kHero));
    EXPECT_TRUE(Player().IsPassStage(1));
    EXPECT_EQ(Player().GetStageSoldiersInfo(2), "101001-3;102001-1");
    EXPECT_EQ(Player().GetStageSoldiersInfo(1), std::nullopt);
    EXPECT_EQ(Player().GetStageBuidingInfo(2, "from the row"), "");
    EXPECT_EQ(Player().GetStageBridgeInfo(1102, "from the map"), "0102");
    EXPECT_EQ(Player().setupData.musicVolume, 0.25f);
    // The setup is a plain record of its own, readable under its own name and apart from the
    // enciphered player.
    EXPECT_EQ(Services::Prefs().GetString("playersetup"), R"({"musicVolume":0.25,"soundVolume":1.0})");
    // Loading must change nothing, so saving again gives the same text. This works because the
    // same record enciphers to the same text each time.
    Player().Save();
    EXPECT_EQ(CryptoPrefs::GetString(kPlayerId), before);
}

TEST_F(UserTest, EarnedGoldStopsAtItsCapBoughtGoldPassesItAndEveryAddIsAnnounced)
{
    const Ref<Listener> listener = Listen();
    // A reference into the shared manager, so the assignments below move the cap while the player
    // already holds gold.
    int64_t& cap = MainCityDataMgr::Instance().maxGold;
    cap = 1500;
    Player().AddGlod(900);
    Player().AddGlod(700, true, Credit::Bought);
    cap = 1000;
    // The cap halts earning but takes nothing away. From 2200, the -100 gives 2100, then 0 and 50
    // leave it there as it is above 1000, -2000 gives 100, and 5000 stops at 1000.
    for (int amount : {-100, 0, 50, -2000, 5000})
        Player().AddGlod(amount);
    EXPECT_THAT(listener->goldSeen, ElementsAre(1500, 2200, 2100, 2100, 2100, 100, 1000));
    EXPECT_EQ(Saved().gold, 1000);
}

TEST_F(UserTest, SumsStopAtTheirBoundsInsteadOfOverflowing)
{
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    constexpr int kLargestCount = std::numeric_limits<int>::max();
    MainCityDataMgr::Instance().maxGold = kLargest;
    // The second round would overflow a plain sum, and the last 1 checks that a balance at its
    // bound stays there.
    for (const int64_t amount : {kLargest, kLargest, int64_t{1}}) {
        Player().AddGlod(amount);
        Player().AddDiamond(amount);
    }
    EXPECT_EQ(Player().Gold(), UserData::kMostBalance);
    EXPECT_EQ(Player().Diamond(), UserData::kMostBalance);
    Player().AddMedal(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Player().Medal(), 0);

    // The second round starts from counts that are already full. The population is a sum as well:
    // a full count of unit 10 plus the five of unit 11 must also stop at the bound.
    for (int round = 0; round < 2; ++round) {
        Player().AddChip(10, kLargestCount);
        Player().AddBattleSoldier(10, kLargestCount);
        Player().AddDoubelGoldCard(kLargestCount);
        Game::userPvpData->Win(kLargestCount);
    }
    EXPECT_EQ(Player().GetChipCount(10), kLargestCount);
    EXPECT_EQ(Player().GetBattleSoliderCount(10), kLargestCount);
    EXPECT_EQ(Player().GetPopulationCount(false), kLargestCount);
    EXPECT_EQ(Player().DoubleGoldCardCount(), kLargestCount);
    EXPECT_EQ(Game::userPvpData->TrophyNum(), kLargestCount);
    // The first loss brings the largest count to 0 and the second to its negative, still one above
    // the smallest int. The third would go past it and stops there. Trophies may thus be negative,
    // while medals stop at 0.
    for (int round = 0; round < 3; ++round)
        Game::userPvpData->Fail(kLargestCount);
    EXPECT_EQ(Game::userPvpData->TrophyNum(), std::numeric_limits<int>::min());
}

TEST_F(UserTest, AShortageShowsItsTipOnlyWhenAsked)
{
    // Having exactly the price is enough. The half in the next price must not be cut off, or 1000
    // would pass for it.
    EXPECT_TRUE(Player().IsGoldEnough(1000, true));
    EXPECT_FALSE(Player().IsGoldEnough(1000.5, false));
    EXPECT_THAT(ShownTips(), IsEmpty());

    Player().IsGoldEnough(1001, true);
    Player().IsDiamondEnough(21, true);
    Player().IsWoodEnough(1001, true);
    // Adding soldiers does not check the population limit itself, so the army can be overfilled
    // here.
    Player().AddBattleSoldier(10, 1000);
    EXPECT_TRUE(Player().IsPopulationFull(true));
    EXPECT_THAT(ShownTips(), ElementsAre(Localization::Get("common_prompt_7"), Localization::Get("common_prompt_8"),
                                         Localization::Get("common_prompt_9"), Localization::Get("common_prompt_6")));
}

TEST_F(UserTest, PassingAGroupPaysItsChipsAndForgetsItsIslands)
{
    // Chips are written as unit-count pairs. The hero is already owned and pays 15 chips instead,
    // unit 10 gets its 2, and the 9 for unit 12 are dropped because the player does not own it.
    StageGroupCfgMgr::Instance().Dict().Set(1, {.ID = 1, .unLockHero = kHero, .chips = "10-2;12-9"});
    Player().AddNewHero(kHero);
    Player().SetIndexPos(4);
    // The repeated 4 is not noted again, so the journal below has the sequence [4,2] in the order
    // of passing.
    for (int index : {4, 2, 4})
        Player().PassStage(index);
    Player().SaveStageBuidingInfo(3, "600001-5");
    Player().AddStageBridgeInfo(103, "0000");
    Player().PassStageGroup();

    const UserData saved = Saved();
    EXPECT_EQ(saved.stageGroup, 2);
    EXPECT_EQ(saved.indexPos, UserData::kNoCamp);
    EXPECT_TRUE(saved.passStageInfo.IsEmpty() && saved.passedStages.empty() && saved.stageBuildingsInfo.IsEmpty() &&
                saved.stageBridgeInfo.IsEmpty());
    EXPECT_THAT(saved.resRewardInfo.Values(), ElementsAre(WallClock::LocalMs()));
    EXPECT_EQ(saved.unitDatas.At(kHero).chipCount, 15);
    EXPECT_EQ(saved.unitDatas.At(10).chipCount, 2);
    EXPECT_FALSE(saved.unitDatas.ContainsKey(12));

    RunFrames();
    // The line must describe group 1 as it was, with stages and army, although the record has
    // moved on to group 2 and forgotten its stages.
    EXPECT_THAT(services.JournalLines("tracking", "stage_group_pass"),
                ElementsAre(HasSubstr(R"("stageGroup":1,"stageSequence":[4,2],"heroIds":[110],)"
                                      R"("sodiersInfoNew":[{"id":10,"count":4},{"id":11,"count":5}])")));
}

// Passing the last group wins the campaign; a record that goes further is brought back to that on loading.
TEST_F(UserTest, TheGroupNumberGoesOnPastTheLastRow)
{
    const int last = StageGroupCfgMgr::Instance().GetDataCount();
    Player().SetStageGroup(last);
    Player().PassStageGroup();
    Player().PassStageGroup();
    EXPECT_EQ(Player().StageGroup(), last + 2);
    Restart();
    EXPECT_EQ(Player().StageGroup(), last + 1);
    // The group number now lies beyond the row count of the table, and looking up heroes has to
    // cope with that.
    EXPECT_NO_THROW(Player().GetOwnHeroIds());
}

TEST_F(UserTest, OnlyALevelUpOfABuildingIsAnEvent)
{
    // The building starts at level 0, so the first call builds it without an event and the second,
    // from 1 to 2, is the level-up. One journal gives the level as text, the other as a number.
    Player().BuildingUpgrade(BuildingType::GoldStorage);
    Player().BuildingUpgrade(BuildingType::GoldStorage);
    EXPECT_THAT(services.JournalLines("events", "building_level_up"),
                ElementsAre(HasSubstr(R"({"type":"GoldStorage","level":"2"})")));
    EXPECT_THAT(services.JournalLines("tracking", "building_level_up"),
                ElementsAre(HasSubstr(R"("type":"GoldStorage","level":2)")));
}

TEST_F(UserTest, RefusesWhatAUnitCannotTake)
{
    const LogSpy errors(LogType::Error);
    // Three refusals, one error each: unit 10 is already owned, unit 12 has no data to hold chips,
    // and a unit at level 30 goes no higher.
    EXPECT_FALSE(Player().AddNewSoldiersOrHero(10));
    Player().AddChip(12, 5);
    Player().GetUnitData(10).level = 30;
    Player().UpgradeSoldiersOrHero(10);
    EXPECT_EQ(errors.Count(), 3);
    EXPECT_EQ(Saved().unitDatas.At(10).level, 30);
    EXPECT_THAT(Player().GetUnLockSoldiersAndHero(), ElementsAre(10, 11));
}

TEST_F(UserTest, AnEmptiedArmyEntryIsRemoved)
{
    const Ref<Listener> listener = Listen();
    // Unit 12 is not in the army, so this sends no message. Removing ten of four then deletes the
    // entry, leaving 5, and adding two puts unit 10 back at the end, making 7.
    Player().RemoveBattleSoldier(12, 1);
    Player().RemoveBattleSoldier(10, 10);
    Player().AddBattleSoldier(10, 2);
    EXPECT_THAT(listener->armySeen, ElementsAre(5, 7));
    EXPECT_THAT(Player().BattleSoldierInfo().Keys(), ElementsAre(11, 10));
}

TEST_F(UserTest, OnlyFiveHeroesFight)
{
    for (int hero : {110, 120, 130, 140, 150, 160})
        Player().AddNewHero(hero);
    EXPECT_THAT(Player().GetBattleHeroIds(), ElementsAre(110, 120, 130, 140, 150));
    EXPECT_FALSE(Saved().unitDatas.At(160).isInBattle);
    // With true the heroes are left out: four and five soldiers make 9, although five heroes fight
    // too.
    EXPECT_EQ(Player().GetPopulationCount(true), 9);
    Player().HeroToFight(160, true);
    EXPECT_THAT(ShownTips(), SizeIs(1));

    // Freeing 110 makes room, so 160 may join although dead. It counts as fighting but not among
    // the battle heroes, which leaves 120, 130, 140 and 150.
    Player().HeroToFree(110);
    Player().HeroDie(160);
    Player().HeroToFight(160, true);
    EXPECT_TRUE(Player().IsHeroFighting(160));
    EXPECT_EQ(Player().GetBattleHeroCount(), 4);
}

TEST_F(UserTest, AResetKeepsTheHeroesThatHaveJoinedSinceTheLastOne)
{
    Player().AddNewHero(kHero);
    Player().HeroToFree(kHero);
    Player().HeroToFight(kHero, false);
    Player().AddNewHero(kOtherHero);
    Player().HeroToFree(kOtherHero);
    // The given list replaces the army, and heroes that joined since the last reset are added with
    // a count of 1. The other hero was freed again, so it stays out.
    Player().ResetBattleSoldierInfo({{11, 2}});
    EXPECT_EQ(ToJsonText(Saved().battleSoldierInfo), R"({"keys":[11,110],"values":[2,1]})");

    // The reset before has used up the list of joined heroes, so 110 is not added a second time.
    Player().ResetBattleSoldierInfo({});
    EXPECT_TRUE(Player().BattleSoldierInfo().IsEmpty());
}

TEST_F(UserTest, ANewHeroThatFallsInItsFirstFightReturnsOnceWhenRevived)
{
    Player().AddNewHero(kHero);
    Player().HeroDie(kHero);
    // The dead hero is passed over here and comes back on revival. If both steps added it, the
    // count would be 2.
    Player().ResetBattleSoldierInfo({{10, 1}});
    EXPECT_EQ(Player().GetBattleSoliderCount(kHero), 0);
    Player().HeroRevive(kHero);
    EXPECT_EQ(Saved().battleSoldierInfo.At(kHero), 1);
}

TEST_F(UserTest, TheHandbookKnowsAnEnemyByKindAndLook)
{
    // Ids that differ in their last digit are one enemy: 101009 matches the 101001 that a new
    // player knows, and 101019 matches the 101010 added here.
    EXPECT_FALSE(Player().AddEnemyToHandbook(101009));
    EXPECT_TRUE(Player().AddEnemyToHandbook(101010));
    Restart();
    EXPECT_FALSE(Player().IsNewEnemy(101019));
}

} // namespace
