/*
 * Plays the army pages in the whole game, starting each test from the "veterans" save on the home
 * page. A test first bends the player's data or the config tables, then opens a page, and drives
 * it with script lines that tap and check what is shown. Open gives a page half a second before
 * the script goes on. Where the screen is not enough, the test asks the game's own objects. In the
 * config table a unit's row is its id times 100 plus its level, so 1001 is the swordsman at level
 * 1.
 */
#include "game/army/pages/SoldiersUpdradeItem.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/pvp/PvPMgr.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalLists.h"
#include "game/ui/UIManager.h"
#include "support/LogSpy.h"
#include "support/WholeGameTest.h"

namespace {

constexpr int kSwordsman = 10;
constexpr int kArcher = 11;

class ArmyPagesTest : public WholeGameTest {
protected:
    void SetUp() override { Play("save veterans\n until visible HomePage"); }

    void Open(PageType page, const Args& datas = {})
    {
        Game::uiMgr->ShowDialog(page, datas);
        RunSeconds(0.5f);
    }

    // The cards of one sheet of the unit list.
    static std::vector<int> IdsOn(const std::string& sheet)
    {
        std::vector<int> ids;
        for (const auto& card : Game::uiMgr->uiRoot->GetAllInSubtree<SoldiersUpdradeItem>()) {
            // The slashes make the sheet match a whole name in the path. Cards of a sheet that is
            // not on show are found too, which the list test relies on for the soldiers.
            if (card->node->Path().find("/" + sheet + "/") != std::string::npos)
                ids.push_back(card->GetId());
        }
        return ids;
    }
};

TEST_F(ArmyPagesTest, WithoutAMapTheCampCountsFromTheRoster)
{
    Game::islandMgr->Clear();
    // With a platform left, the page could count from the map and the test would prove nothing.
    ASSERT_FALSE(Game::islandMgr->playerPlatform);
    Open(PageType::SoldiersCampPage);
    Play(R"(expect text counter contains 3/
            tap offer[1]/recruit
            tap offer[1]/recruit
            tap troop/dismiss
            expect text counter contains 4/
            expect soldiers:10 4)");
}

TEST_F(ArmyPagesTest, LoadingAFormationBuysWhatTheMoneyCovers)
{
    Game::user->LastSaveBattleSoldierInfo().Set(kSwordsman, 6);
    // Adding the price less the present gold leaves exactly the price of one swordsman. The save
    // has three and the formation wants six, so one is bought, making four. The two that stay out
    // of reach give a single message between them.
    Game::user->AddGlod(Global::GetSoldiersCfg(kSwordsman)->gold - Game::user->Gold());
    Open(PageType::SoldiersCampPage);
    Play(R"(tap load
            expect text troop/count x4
            expect gold 0
            expect count "text=Not enough gold." 1)");
    EXPECT_EQ(Game::islandMgr->playerPlatform->GetBattleUnitsCount(true), 4);
}

TEST_F(ArmyPagesTest, TheListPutsFightingHeroesFirstAndFollowsALevelUp)
{
    Open(PageType::SoldiersUpdradePage);
    EXPECT_EQ(Global::Take(IdsOn("heroes"), 4), (std::vector{160, 110, 130, 180}));
    EXPECT_EQ(Global::Take(IdsOn("soldiers"), 5), (std::vector{10, 11, 12, 20, 14}));

    // Enough for one level of one kind.
    Game::user->AddMedal(Global::GetSoldiersCfg(kSwordsman)->upgradeMedal - Game::user->Medal());
    // The medals cover only the first tap on upgrade. The second must leave the level at 2, and
    // with nothing more to afford, the arrows and the tab's badge go.
    Play(R"(expect hidden SoldiersUpdradePage/soldiers
            tap soldiersTab
            expect visible soldiersTab/badge
            tap tile[1]
            tap SoldiersInfoPage/upgrade
            tap SoldiersInfoPage/upgrade
            tap SoldiersInfoPage/close
            expect text tile[1]/level Lv:2
            expect medal 0
            expect count tile/arrow 0
            expect hidden soldiersTab/badge)");
}

TEST_F(ArmyPagesTest, ALevelUpInTheArenaLeavesTheRealArmyAlone)
{
    // One record serves as both sides. Its single swordsman differs from the three in the save, so
    // the counts checked at the end would show if the arena's army had replaced the real one.
    PVPRankData side;
    side.avatar = "1";
    side.solidersDict.Add(kSwordsman, 1);
    Game::pvpMgr->StartFight(side, side, [](bool) {});
    RunSeconds(1);
    Open(PageType::SoldiersInfoPage, {kSwordsman});
    Play("tap SoldiersInfoPage/upgrade\n expect unitLevel:10 2\n expect soldiers:10 3\n expect soldiers:160 1");
}

TEST_F(ArmyPagesTest, TheFirstLookAtAnEnemyPaysOnce)
{
    constexpr int kUnmetMonster = 103005;
    Open(PageType::SoldiersInfoPage, {kUnmetMonster});
    Play(R"(expect text enemyKind Monster
            expect text figure[1]/value 5
            expect hidden SoldiersInfoPage/upgrade
            tap SoldiersInfoPage/reward
            expect diamond 22
            tap SoldiersInfoPage/close)");
    Open(PageType::SoldiersInfoPage, {kUnmetMonster});
    // The reward must stay gone on a second visit, not just until the page closes.
    Play("expect hidden SoldiersInfoPage/reward");
}

TEST_F(ArmyPagesTest, EveryUnitsPageFitsItsTexts)
{
    for (const int rowId : SoldiersCfgMgr::Instance().Dict().Keys()) {
        // The player's own units open by their short id, 10 for row 1001, and others by the full
        // row number. Only rows ending in 01 are taken, so a unit is not opened again for each
        // level.
        const int id = Global::IsMySoldiers(rowId / 100) ? rowId / 100 : rowId;
        if (rowId % 100 != 1 || BattleUnitTypeOf(id) == BattleUnitType::Box)
            continue;
        SCOPED_TRACE(id);
        Game::uiMgr->ShowDialog(PageType::SoldiersInfoPage, {id});
        RunFrames(3);
        Play("expect visible skillText\n expect overflows 0");
        // Closes the page before the next unit's opens, so that the checks see one page at a time.
        Game::uiMgr->Popup();
    }
}

TEST_F(ArmyPagesTest, AHeroStaysDownWithoutTheDiamonds)
{
    Game::user->AddDiamond(-Game::user->Diamond());
    Open(PageType::HeroRevivePage);
    Play("tap hero[2]/pay\n expect visible \"text=Not enough diamonds.\"");
    EXPECT_FALSE(Game::user->IsHeroAlive(110));
}

TEST_F(ArmyPagesTest, ARevivedHeroIsNotOfferedAgainWhenItsCardScrollsBack)
{
    // More fallen heroes make the row long enough to scroll the first card out of sight and back.
    for (const int hero : {120, 140, 180}) {
        Game::user->AddNewHero(hero);
        Game::user->HeroDie(hero);
    }
    Game::user->AddDiamond(1000);
    Open(PageType::HeroRevivePage);
    // The paid card must come back without its button. Two seconds later hero[1] offers one again,
    // which by then has to belong to a hero still down.
    Play(R"(tap hero[1]/pay
            drag 1100,400 200,400
            wait 0.5
            drag 200,400 1100,400
            wait 0.5
            expect hidden hero[1]/pay
            wait 2
            expect visible hero[1]/pay)");
}

TEST_F(ArmyPagesTest, TheCelebrationListsWhatGrewAndCanBeSkipped)
{
    auto& rows = SoldiersCfgMgr::Instance().Dict();
    // A copy, so the edits below leave the table's level 1 row as it is. Level 8 gets a range of
    // 1.2 and level 9 one of 1.5 with 6 more health; the page shows ranges times ten, hence 15 and
    // " + 3".
    SoldiersCfg row = rows.At(kArcher * 100 + 1);
    row.attDistance = 1.2f;
    row.upgradeChip = 20;
    rows.Set(kArcher * 100 + 8, row);
    row.attDistance = 1.5f;
    row.hp += 6;
    rows.Set(kArcher * 100 + 9, row);
    const std::string gains = R"(expect count gain 3
                                 expect text gain[1]/value 9
                                 expect text gain[3]/value 15
                                 expect text gain[3]/added " + 3"
                                 tap SoldiersUpdradeFinishPage/close
                                 expect hidden SoldiersUpdradeFinishPage)";

    Game::uiMgr->ShowPage(PageType::SoldiersUpdradeFinishPage, {kArcher});
    Play("wait 3\n expect count gain 0\n wait 5\n" + gains);
    Game::uiMgr->ShowPage(PageType::SoldiersUpdradeFinishPage, {kArcher});
    // While the gains are still appearing, the first tap on close only completes the list. The tap
    // inside the shared lines then closes the page.
    Play("tap SoldiersUpdradeFinishPage/close\n" + gains);

    const LogSpy errors(LogType::Error);
    // The swordsman is still at level 1 in this save, with no earlier level to compare. The page
    // reports one error, and the first tap already closes it.
    Game::uiMgr->ShowPage(PageType::SoldiersUpdradeFinishPage, {kSwordsman});
    Play("tap SoldiersUpdradeFinishPage/close\n expect hidden SoldiersUpdradeFinishPage");
    EXPECT_EQ(errors.Count(), 1);
}

} // namespace
