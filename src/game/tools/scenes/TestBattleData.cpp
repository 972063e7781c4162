/*
 * Stages fights between two armies typed into a form, each on two newly built islands. Every fight
 * goes through StartTestBattle, which clears the last one, builds the arena, places both armies
 * and starts the battle. The callback it is given decides what follows: a result dialog for a
 * single fight, or the next fight of a series. The form's handlers write only to the army lists,
 * which are read when the next fight is set up, so an edit leaves a running fight alone. Update
 * copies the battle settings into Global and redraws the target lines each frame.
 */
#include "game/tools/scenes/TestBattleData.h"

#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/army/ResultParam.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BulletManager.h"
#include "game/battle/Door.h"
#include "game/frame/Game.h"
#include "game/fx/EffectManager.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/tools/ToolKit.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(TestBattleData);

namespace {

using Army = std::vector<TestBattleUnit>;
using Fields = std::vector<Ref<InputField>>;

constexpr const char* kOpenArena = "0-1-0-1111-0|0|0|0;1-34-1-1111-0|0|0|0";
constexpr const char* kWalledArena = "0-1-0-0001-5|5|5|5;1-34-1-0010-5|5|5|5";
// A slip of the finger in a count must not exhaust the memory.
constexpr int kMostUnitsPerRow = 500;
constexpr RewardInfo kUnpaidReward{PropType::None, 100};
constexpr float kLineWidth = 0.02f;

// Grows the army to one row per id field, so that the edit handlers find a row for every index.
// With 3 rows and 5 fields, 2 rows of zeros are added and shown. Surplus rows are kept and still
// fight, though no field shows them. There must be at least as many count fields as id fields, or
// at() throws.
void ShowArmy(Army& army, const Fields& ids, const Fields& counts)
{
    army.resize(std::max(army.size(), ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i]->SetText(ToText(army[i].id));
        counts.at(i)->SetText(ToText(army[i].count));
    }
}

// Turns the rows into units on the island. The island's side must be set beforehand, because
// IsPlayer decides here whether a unit gets the enemy mark.
void Muster(const Army& army, Platform& island)
{
    for (const TestBattleUnit& row : army) {
        // Ids are typed by hand, so a row that matches no unit is passed over and the rest still
        // take the field.
        if (ToolKit::FindUnit(row.id) == nullptr)
            continue;
        if (Global::GetBattleUnitTypeById(row.id) == BattleUnitType::Building) {
            // Adds one building whatever the count says, since the count is passed on as its
            // place.
            island.AddBuildingUnit(row.id, row.count);
            continue;
        }
        // A count of 800 gives 500 units, and zero or less gives none.
        for (int i = 0; i < std::min(row.count, kMostUnitsPerRow); ++i) {
            const UnitPtr unit = island.AddBattleUnit(row.id);
            if (!island.IsPlayer())
                unit->MarkPvpEnemry();
        }
    }
}

void HideResultAndHome()
{
    // Pops only if the result dialog is on top, so that no other dialog is closed in its stead.
    if (Game::uiMgr->IsTopDialog(PageType::ResultPage))
        Game::uiMgr->Popup();
    Game::uiMgr->HidePage(PageType::HomePage);
}

} // namespace

void TestBattleData::Bind(Binder& bind)
{
    BIND_REQUIRED(myIds, myCounts, otherIds, otherCounts, editorGo, resultText, winText, targetLines);
    BIND_FIELDS(myUnits, enermyUnits, isMyHandSkillAutoRelease, isOtherHandSkillAutoRelease, delayTimeBeforeBattle,
                battleSpeedRatial, battleCounter, doorHp);
    BIND_FIELDS(isDrawSelfLine, isDrawOtherLine, isDrawNearToNear, isDrawRemoteToNear);
    BIND_HANDLERS(OnResetClick, OnAutoBattle, OnEditClicked, OnMyIdChange, OnMyCountChange, OnOtherIdChange,
                  OnOtherCountChange);
}

void TestBattleData::OnStart()
{
    // Global must hold this scene's settings before the first fight starts, and the first regular
    // Update would come too late for that.
    Update();
    OnResetClick();
    ShowArmy(myUnits, myIds, myCounts);
    ShowArmy(enermyUnits, otherIds, otherCounts);
    editorGo->SetActive(false);
}

// The settings are written every frame, so a changed field works at once, and a value set
// elsewhere lasts no longer than until the next frame.
void TestBattleData::Update()
{
    Global::beforeFightDelayTime = delayTimeBeforeBattle;
    Global::battleSpeedRatial = battleSpeedRatial;
    Global::isMyHandSkillAutoRelease = isMyHandSkillAutoRelease;
    Global::isOtherHandSkillAutoRelease = isOtherHandSkillAutoRelease;

    // Cleared even when both drawings are off, so that no line stays behind after a switch.
    targetLines->mesh.Clear();
    if (isDrawSelfLine)
        DrawLine(Game::battleMgr->GetAllBattleUnit(true), {0, 0, 1});
    if (isDrawOtherLine)
        DrawLine(Game::battleMgr->GetAllBattleUnit(false), {1, 0, 0});
}

void TestBattleData::DrawLine(const UnitList& units, Color color)
{
    for (const UnitPtr& unit : units) {
        if (!unit->HasValidAttackTarget())
            continue;
        const UnitPtr target = unit->AttackTarget();
        // The two switches only filter lines to targets that are not remote; a remote target
        // always gets its line. With isDrawNearToNear off, a near unit's line to another near unit
        // goes, but its line to a remote one stays.
        if (target->IsRemote() || (unit->IsRemote() ? isDrawRemoteToNear : isDrawNearToNear))
            targetLines->mesh.AddLine(target->Position(), unit->Position(), kLineWidth, color);
    }
}

// Clears units, bullets, islands and effects first, because a reset may come in the middle of a
// fight. The door's hit points also choose the map here, so a new value needs a new arena.
void TestBattleData::BuildArena() const
{
    Game::battleMgr->Clear();
    BulletManager::Clear();
    Game::islandMgr->Clear();
    EffectManager::Clear();
    Global::isInstantEmbattle = true;
    Global::showCelebrateTime = 0;
    Game::islandMgr->CreatePlatforms(
        {.ID = -1, .res = doorHp > 0 ? kWalledArena : kOpenArena, .width = 2, .height = 1});
}

void TestBattleData::StartTestBattle(OnOver onOver)
{
    BuildArena();
    const Ref<Platform> player = Game::islandMgr->GetPlatformByRowCol(0, 0);
    const Ref<Platform> enemy = Game::islandMgr->GetPlatformByRowCol(0, 1);
    Game::islandMgr->playerPlatform = player;
    player->SetIsPlayer(true);
    player->SetIsCanClickFlag(false);
    enemy->SetIsPlayer(false);
    enemy->SetIsCanClickFlag(false);
    enemy->SetFlagColor(false);
    enemy->AttackEntryDir = Dir::Left;
    // The door on the side of entry gets the typed hit points, on each new arena afresh.
    enemy->GetDoor(Dir::Left)->Init(doorHp, enemy);
    // Both islands know their side by now, as Muster requires.
    Muster(enermyUnits, *enemy);
    Muster(myUnits, *player);

    Global::GameStatus = GAMESTATUS::FREE;
    const auto onResult = [onOver, player, enemy](bool isWin) {
        // Hidden before onOver runs, because onOver may open a dialog or start the next fight.
        Game::uiMgr->HidePage(PageType::BattlePage);
        onOver(isWin, player, enemy);
    };
    Game::battleMgr->StartFightBetween(player, enemy, onResult, BattleType::Stage, false);
}

void TestBattleData::ShowSeriesTexts(bool isShown)
{
    resultText->node->SetActive(isShown);
    winText->node->SetActive(isShown);
}

void TestBattleData::OnResetClick()
{
    ShowSeriesTexts(false);
    StartTestBattle([](bool isWin, Ref<Platform>, Ref<Platform>) {
        Game::uiMgr->ShowDialog(PageType::ResultPage, {ResultParam{.isWin = isWin, .rewardInfos = {kUnpaidReward}}});
    });
    HideResultAndHome();
}

void TestBattleData::OnAutoBattle()
{
    HideResultAndHome();
    ShowSeriesTexts(true);
    // Emptied before the first fight, since each result is appended to the text already there.
    resultText->SetText("");
    winText->SetText("0");
    AutoStartBattle(battleCounter, 0);
}

// Runs a series as a chain: each fight's callback starts the next with the counter one lower. The
// counter includes the current fight, so 3 gives three fights, and zero or less still gives one. A
// win, a loss and a draw leave " + - =" and a win count of 1.
void TestBattleData::AutoStartBattle(int counter, int winCount)
{
    StartTestBattle([self = Ref(this), counter, winCount](bool isWin, Ref<Platform> player, Ref<Platform> enemy) {
        // With nobody left on either island the fight is a draw and adds no win, even if isWin is
        // true. The units must be counted before the next fight clears the islands.
        const bool isDraw = player->GetBattleUnitsCount(true) + enemy->GetBattleUnitsCount(true) == 0;
        const int wins = winCount + (isWin && !isDraw ? 1 : 0);
        self->resultText->SetText(self->resultText->GetText() + (isDraw ? " =" : isWin ? " +" : " -"));
        self->winText->SetText(ToText(wins));
        if (counter > 1)
            self->AutoStartBattle(counter - 1, wins);
    });
}

void TestBattleData::OnEditClicked()
{
    editorGo->SetActive(!editorGo->IsActiveItself());
}

void TestBattleData::OnMyIdChange(int index)
{
    ToolKit::ReadNumber(*myIds.at(index), myUnits.at(index).id);
}

void TestBattleData::OnMyCountChange(int index)
{
    ToolKit::ReadNumber(*myCounts.at(index), myUnits.at(index).count);
}

void TestBattleData::OnOtherIdChange(int index)
{
    ToolKit::ReadNumber(*otherIds.at(index), enermyUnits.at(index).id);
}

void TestBattleData::OnOtherCountChange(int index)
{
    ToolKit::ReadNumber(*otherCounts.at(index), enermyUnits.at(index).count);
}
