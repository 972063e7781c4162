/*
 * Drives the campaign map through scripted taps to see which attack orders are refused, questioned
 * or carried out. Each test builds a small map with MapTest, selects an island with TapFlag, and
 * then looks for the localized prompt. Global::IsArmyOnTheMove tells whether an order took effect.
 */
#include "game/frame/Localization.h"
#include "game/map/MapTest.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"

class IslandOrdersTest : public MapTest {
protected:
    void TapFlag(int row, int col)
    {
        // The camera jumps there first, with a duration of 0, so that the flag is on screen when
        // the script taps it.
        Game::sceneCameraControl->MoveToPosition(At(row, col)->Position().x, At(row, col)->Position().y, 0);
        Play(Format("wait 0.5 \n tap {0}/flag \n wait 0.5", At(row, col)->GetKey()));
    }

    // The quotes keep a text with spaces together as one selector of the script.
    static std::string Text(const char* key) { return Format("\"text={0}\"", Localization::Get(key)); }
    void ExpectText(const char* key) { Play("until visible " + Text(key) + " within 1"); }
    void Answer(const char* key) { Play("tap " + Text(key) + "\n wait 1"); }
};

TEST_F(IslandOrdersTest, SaysWhyAnOrderCannotBeGiven)
{
    // The island beyond the enemy's fell to a horn.
    Game::user->SetStageGroup(kGroup);
    // Passed before BuildRow, because building the map reads the user's record again.
    Game::user->PassStage(2);
    Game::user->SetIndexPos(0);
    BuildRow();
    TapFlag(0, 2);
    ExpectText("common_prompt_14");
    Play("expect hidden row/plate");

    // With nobody left at home, the plate still opens, and the refusal comes only from its battle
    // button.
    At(0, 0)->RemoveAllBattleUnits(true);
    TapFlag(0, 1);
    Play("tap row/battle");
    ExpectText("common_prompt_15");
    EXPECT_FALSE(Global::IsArmyOnTheMove());
}

TEST_F(IslandOrdersTest, WarnsOfTheHornWhileItHasNeighboursToCall)
{
    Build(3, 1, {Island(0, 0, "0001"), Island(1, 1301, "0011"), Island(2, kStageA, "0010")}, 3);
    TapFlag(0, 1);
    Play("tap row/battle");
    Answer("Stage3_btn_2");
    EXPECT_FALSE(Global::IsArmyOnTheMove());

    Play("tap row/battle");
    Answer("Stage3_btn_1");
    EXPECT_TRUE(Global::IsArmyOnTheMove());
}

TEST_F(IslandOrdersTest, AWeakArmyIsRefilledBeforeItAttacks)
{
    Build(2, 1, {Island(0, 0, "0001"), Island(1, kStageA, "0010")}, Global::soldiersCampLevelLimit + 1);
    Game::user->LastSaveBattleSoldierInfo().Set(kSwordsman, 12);
    TapFlag(0, 1);
    Play("tap row/battle");
    ExpectText("HomePage_battleTip");
    Answer("common_btn_10");
    EXPECT_TRUE(Global::IsArmyOnTheMove());
    EXPECT_EQ(Game::user->GetBattleSoliderCount(kSwordsman), 12);
}

TEST_F(IslandOrdersTest, ARefillWithoutASavedFormationSellsNobody)
{
    Build(2, 1, {Island(0, 0, "0001"), Island(1, kStageA, "0010")}, Global::soldiersCampLevelLimit + 1);
    const int army = Game::user->GetBattleAllSoliderCount();
    // Without this, the final comparison would also hold for an army of 0 before and after.
    ASSERT_GT(army, 0);
    TapFlag(0, 1);
    Play("tap row/battle");
    Answer("common_btn_10");
    EXPECT_TRUE(Global::IsArmyOnTheMove());
    EXPECT_EQ(Game::user->GetBattleAllSoliderCount(), army);
}
