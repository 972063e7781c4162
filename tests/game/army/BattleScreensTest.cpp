/*
 * Drives the battle page and the result page of the whole running game with scripted taps and
 * waits, then checks what the screen shows and the game state behind it. The battle tests share a
 * fight whose units have so much health that it outlasts a test unless the test itself strikes a
 * fatal blow or flees. The result tests open the dialog directly with chosen winnings and count
 * how often it reports its closing. Both fixtures wait for the home page first, and the battle one
 * also for a touchable skill button, so that the first tap finds its target.
 */
#include "device/DeviceInfo.h"
#include "device/Services.h"
#include "game/army/ResultParam.h"
#include "game/battle/skills/SkillBase.h"
#include "game/data/SavedRecords.h"
#include "game/data/User.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"
#include "support/Arena.h"
#include "support/LogSpy.h"
#include "support/WholeGameTest.h"

namespace {

class BattlePageTest : public WholeGameTest {
protected:
    // A hero and a swordsman against a monster that holds out.
    void SetUp() override
    {
        Play("until page HomePage");
        Game::user->SetStageGroup(20);
        // Adding the difference brings the balance to exactly 30 whatever the player starts with,
        // and the tests count on from there.
        Game::user->AddDiamond(30 - Game::user->Diamond());
        Game::uiMgr->HidePage(PageType::HomePage);
        arena.emplace();
        hero = Arena::Muster(arena->home, Arena::kHeroes[0]).get();
        Arena::Muster(arena->home, Arena::kSoldiers[0]);
        monster = Arena::Muster(arena->enemy, Arena::kMonsters[0]).get();
        arena->Start();
        // With automatic release off, a cast in these tests comes from the tap and not from the
        // hero itself.
        Global::isMyHandSkillAutoRelease = false;
        for (const bool isPlayer : {true, false}) {
            for (const UnitPtr& unit : Game::battleMgr->GetAllBattleUnit(isPlayer)) {
                unit->SetMaxHp(kPlentyOfHp);
                unit->AddHp(kPlentyOfHp);
            }
        }
        Play("until touchable BattlePage/skill1\n wait 0.4");
    }

    // Puts the battle on hold and raises the box flag before the reward page opens. Closing the
    // page has to undo both, which the caller checks.
    static void BreakBox(int rewardRow)
    {
        Game::battleMgr->SetIsPaused(true);
        Game::battleMgr->isExsitBoxUnits = true;
        Game::uiMgr->ShowPage(PageType::ShowStageBoxRewardPage, {rewardRow, Vec2{400, 300}});
    }

    static constexpr float kPlentyOfHp = 100'000;
    std::optional<Arena> arena;
    Ref<BattleUnit> hero;
    Ref<BattleUnit> monster;
};

TEST_F(BattlePageTest, ALitButtonCastsUnlessItsHeroHasFallen)
{
    // One long tick readies the skill at once, so the script need not wait out its clock.
    hero->Skill()->Tick(1000);
    Play("until visible skill1/light\n wait 1\n tap BattlePage/skill1");
    EXPECT_EQ(hero->State(), BattleUnitState::Skill);

    Play("wait 5");
    hero->Skill()->Tick(1000);
    Play("until visible skill1/light");
    hero->DecHp(2 * kPlentyOfHp);
    // The state is noted right after the blow, so that the later comparison shows the tap changed
    // nothing. The blow of 200,000 is twice what SetUp added and so covers the unit's own health
    // as well.
    const BattleUnitState fallen = hero->State();
    Play("tap BattlePage/skill1");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->State(), fallen);
    Play(R"(expect visible skill1/fallen
            wait 5
            tap BattlePage/skill1
            expect hidden skill1/light)");
}

TEST_F(BattlePageTest, ASideWithoutHealthHasAnEmptyBar)
{
    // A total of zero leaves no share to work out, and the bar must then read exactly 0. The
    // player's own bar shows that only the one side is affected.
    Game::battleMgr->otherAllHp = 0;
    Play(R"(wait 2 frames
            expect value theirs/fill 0
            expect value mine/fill > 0.9)");
}

TEST_F(BattlePageTest, ChargesGatherUntilTheFlagStandsButNotInAPause)
{
    const float interval = SkillCfgMgr::Instance().Dict().At(3).triggerData;
    Game::battleMgr->SetIsPaused(true);
    // Two whole intervals pass in the pause and the count stays at 2; a single interval after it
    // makes 3.
    RunSeconds(interval * 2);
    Play("expect text summon/charges 2");
    Game::battleMgr->SetIsPaused(false);
    RunSeconds(interval);
    Play("expect text summon/charges 3");

    Game::islandMgr->tranSummonFlag->SetActive(true);
    Play("until text summon/charges 0 within 6\n wait 2 frames");
    // Two units were mustered in SetUp, and three spent charges bring at least one each: 2 + 3 =
    // 5.
    EXPECT_GE(Game::battleMgr->GetAllBattleUnit(true).size(), 5u);
}

TEST_F(BattlePageTest, FlightIsPaidOnlyWhenItHappens)
{
    // Dismissed by a tap beside it, and then confirmed by a player who cannot pay.
    Play("tap BattlePage/flee\n wait 1");
    EXPECT_TRUE(Game::battleMgr->IsPaused());
    Play("tap 20,400\n wait 1\n expect diamond 30");
    EXPECT_FALSE(Game::battleMgr->IsPaused());
    // This leaves 30 - 11 = 19, which is less than the price. The confirmed prompt must then take
    // nothing and let the fight run on.
    Game::user->AddDiamond(-11);
    Play("tap BattlePage/flee\n tap PromptPage/btn2\n wait 1\n expect diamond 19");
    EXPECT_FALSE(Game::battleMgr->IsPaused());
    EXPECT_EQ(Global::GameStatus, GAMESTATUS::FIGHTING);

    Game::user->AddDiamond(1);
    Play("tap BattlePage/flee");
    // The fight is ended from outside while the prompt is still open. Confirming now finds nothing
    // left to flee from, so the 20 diamonds stay.
    Game::battleMgr->Flee();
    Play("tap PromptPage/btn2\n expect diamond 20");
}

TEST_F(BattlePageTest, DoubleSpeedEndsWithTheFight)
{
    Play("tap BattlePage/speed\n expect text speed/label X2");
    EXPECT_EQ(Global::battleSpeedRatial, 2);
    EXPECT_EQ(Global::stageSpeedRatial, 2);
    // Both ratios are global and outlive the page, so the end of the fight has to set them back to
    // 1 or the next stage would start at double speed.
    monster->DecHp(2 * kPlentyOfHp);
    Play("until hidden BattlePage");
    EXPECT_EQ(Global::battleSpeedRatial, 1);
    EXPECT_EQ(Global::stageSpeedRatial, 1);
}

TEST_F(BattlePageTest, ABoxWithBadDataPaysWhatItCanAndLetsTheFightGoOn)
{
    RewardCfg& row = RewardCfgMgr::Instance().Dict().At(1);
    row.diamond = 5;
    // The first entry lacks its amount and the second is whole: three chips of 10 are still paid.
    row.chips = "10;10-3";
    for (const int rewardRow : {999, 1}) {
        // The spy is made anew in each round, so each bad row must log exactly one error: 999 for
        // want of a row, 1 for the broken chip entry.
        const LogSpy errors(LogType::Error);
        BreakBox(rewardRow);
        Play("wait 1.5\n tap 667,60\n expect hidden ShowStageBoxRewardPage");
        EXPECT_EQ(errors.Count(), 1);
        EXPECT_FALSE(Game::battleMgr->IsPaused());
        EXPECT_FALSE(Game::battleMgr->isExsitBoxUnits);
    }
    // Only row 1 pays, once: 30 + 5 = 35 diamonds.
    Play("expect diamond 35\n expect chips:10 3");
}

class ResultPageTest : public WholeGameTest {
protected:
    ResultPageTest() { Play("until page HomePage"); }

    // Opens the dialog as a won stage would and waits until it has settled, so that a script can
    // tap right away. Each closing adds one to the counter through the callback.
    void ShowWin(std::vector<RewardInfo> rewards, bool passesGroup = false)
    {
        const ResultParam win{.isWin = true,
                              .onClose = [this] { ++closings; },
                              .rewardInfos = std::move(rewards),
                              .isPassStageGroup = passesGroup};
        Game::uiMgr->ShowDialog(PageType::ResultPage, {win});
        RunSeconds(1.5f);
    }

    int closings = 0;
};

TEST_F(ResultPageTest, WithNoLossListItShowsTheNoteAndOnlyCollectingClosesIt)
{
    ShowWin({{PropType::Diamond, 7}, {PropType::SoldiersChip, 2, 10}});
    // Chips are booked at the tap, while the diamonds follow once they have landed: the balance
    // still reads 20 after the tap and 27 at the end. The button goes dead in between, so a second
    // tap cannot collect twice.
    Play(R"(expect visible ResultPage/noLosses
            expect hidden ResultPage/video
            tap 20,700
            wait 1
            expect dialogs 1
            tap ResultPage/collect
            expect chips:10 2
            expect diamond 20
            expect not touchable ResultPage/collect
            until dialogs 0 within 2
            wait 2
            expect diamond 27)");
    EXPECT_EQ(closings, 1);

    // The second widget still holds the chips.
    ShowWin({{PropType::Diamond, 1}});
    Play("tap ResultPage/collect\n wait 4\n expect diamond 28\n expect chips:10 2");
}

TEST_F(ResultPageTest, ACardDoublesWhatTheVideoTriplesAndIsUsedUp)
{
    Global::curPassStageGroup = 3;
    Game::user->SetDoubleGoldCardCount(1);
    Game::user->SetIsDoubleGold(true);
    ShowWin({{PropType::Diamond, 7}}, true);
    // The card starts switched on and makes 7 into 14; the first tap on the button turns it off
    // and the second on again. The video then triples the doubled amount: 14 x 3 = 42.
    Play(R"(expect text reward1/count x14
            tap ResultPage/double
            expect text reward1/count x7
            tap ResultPage/double
            expect text video/label x3
            tap ResultPage/video
            until visible VideoPlaceholder/collect
            tap VideoPlaceholder/collect)");
    // Once the tap is taken and until the diamonds land, the record owes them as chosen, in the save that uses the
    // card.
    RunFrames();
    const UserData stored = LoadRecord<UserData>(Services::Device().UniqueId()).value();
    EXPECT_EQ(stored.doubleGoldCardCount, 0);
    ASSERT_EQ(stored.owedGrants.size(), 1u);
    EXPECT_EQ(stored.owedGrants[0].amount, 42);
    // The balance on record is still 20 while 42 are owed, so a game that stops here loses nothing
    // and pays nothing twice. Once they land it is 62 and the debt is gone.
    EXPECT_EQ(stored.diamond, 20);
    Play(R"(until diamond 62 within 3
            until dialogs 0)");
    EXPECT_TRUE(LoadRecord<UserData>(Services::Device().UniqueId()).value().owedGrants.empty());

    // The only card is spent, so the button to double is hidden and the reward stays at 7.
    ShowWin({{PropType::Diamond, 7}});
    Play(R"(expect hidden ResultPage/double
            expect text reward1/count x7
            expect text video/label x2)");
}

} // namespace
