/*
 * Resolves unit ids to their configuration rows and levels, and builds the army prices and upgrade
 * checks on that. The player's kinds take their level from the user's data, while larger ids carry
 * it in their last two digits. AddPrice is the shared step of both cost calculations, and
 * IsShowAirDropBtn compares their results with what the player owns.
 */
#include "game/rules/GlobalArmy.h"

#include "game/army/SoldiersDataMgr.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/rules/Global.h"
#include "game/ui/CommonPram.h"

namespace {

constexpr int kPopulationWithoutRow = 10;
constexpr int kFirstAirDropGroup = 3;
constexpr int kLookCount = 3;

// Adds the price of `count` soldiers. Heroes have none.
void AddPrice(int id, int count, int& gold, int& wood)
{
    if (BattleUnitTypeOf(id) != BattleUnitType::Soldiers)
        return;
    // A soldier without a row adds nothing. A negative count subtracts, which
    // CalcArmyToLastSaveRes relies on.
    if (const SoldiersCfg* cfg = Global::GetSoldiersCfg(id)) {
        gold += cfg->gold * count;
        wood += cfg->wood * count;
    }
}

} // namespace

const SoldiersCfg* Global::GetSoldiersCfg(int id, int level)
{
    // Boxes and the player's summons are looked up by their whole id, without a level. Other large
    // ids are split, so 10112 asks for kind 101 at level 12, and the level argument is ignored for
    // them.
    const BattleUnitType type = GetBattleUnitTypeById(id);
    if (type == BattleUnitType::Box || (type == BattleUnitType::Summoned && IsMySoldiers(id)))
        return SoldiersCfgMgr::Instance().GetDataByID(id);
    if (!IsMySoldiers(id))
        return SoldiersDataMgr::Instance().GetSoldiersCfg(id / 100, id % 100);
    return SoldiersDataMgr::Instance().GetSoldiersCfg(id, level == kPlayerLevel ? GetSoldiersLevel(id) : level);
}

int Global::GetSoldiersLevel(int id)
{
    return IsMySoldiers(id) ? Game::user->GetSoldiersOrHeroLevel(id) : id % 100;
}

CommonPram Global::ParseSoldierId(int id, int level)
{
    // Replaces the last two digits: 100123 at level 5 gives 100105. The level must stay below 100,
    // or it would run over into the kind.
    return {id / 100 * 100 + level, level};
}

int Global::ParseSoldierIdToKey(int id)
{
    // Levels 0 to 9 give look 1, 10 to 19 look 2, and from 20 on look 3. So 100105 becomes 100101,
    // and 100125 becomes 100103.
    return id / 100 * 100 + std::min(id % 100 / 10 + 1, kLookCount);
}

const SoldiersInfoCfg* Global::GetSoldiersInfoCfg(int id)
{
    // Only ids in this range are shortened to their kind: 10112 is looked up as 101, while 100105
    // is looked up whole.
    const bool isPlayerKindWithLevel = id > 1000 && id <= 99999;
    return SoldiersInfoCfgMgr::Instance().GetDataByID(isPlayerKindWithLevel ? id / 100 : id);
}

std::string Global::GetEnemyDesc(int id)
{
    switch (GetBattleUnitTypeById(id)) {
    case BattleUnitType::Monster:
        return Localization::Get("common_subtitle_9");
    case BattleUnitType::EliteMonster:
        return Localization::Get("common_subtitle_10");
    case BattleUnitType::Boss:
        return Localization::Get("common_subtitle_11");
    case BattleUnitType::Building:
        return Localization::Get("common_subtitle_12");
    default:
        return "";
    }
}

bool Global::IsShowHp(BattleUnitType type)
{
    return type == BattleUnitType::Hero || type == BattleUnitType::Boss || type == BattleUnitType::EliteMonster;
}

int Global::GetPopulationLimit()
{
    const BuildingCfg* cfg = MainCityDataMgr::Instance().GetBuildingCurLevelCfg(BuildingType::MainBuilding);
    return cfg != nullptr ? cfg->population : kPopulationWithoutRow;
}

void Global::CalcArmyToMaxPowerRes(int& gold, int& wood)
{
    // The outputs are overwritten here, unlike in CalcArmyToLastSaveRes, so they are zero when no
    // kind is unlocked.
    gold = wood = 0;
    const std::vector<int> kinds = Game::user->GetUnLockSoldiers();
    if (kinds.empty())
        return;
    for (const int id : kinds)
        AddPrice(id, 1, gold, wood);
    const int kindCount = static_cast<int>(kinds.size());
    const int population = GetPopulationLimit();
    // The division comes first and drops the remainder: two kinds at 25 and 30 gold average 27,
    // which makes 540 for a population of 20, not 550.
    gold = gold / kindCount * population;
    wood = wood / kindCount * population;
}

void Global::CalcArmyToLastSaveRes(int& gold, int& wood)
{
    // Adds to what the caller passes in, so both values must be set beforehand. Without a saved
    // army they stay as they were.
    if (Game::user->LastSaveBattleSoldierInfo().IsEmpty())
        return;
    for (const auto& [id, count] : Game::user->LastSaveBattleSoldierInfo())
        AddPrice(id, count, gold, wood);
    // The camp's present units count against the price. Ten saved and six present at 50 gold each
    // come to 500 - 300 = 200; a camp larger than the saved army gives a negative sum.
    for (const auto& [id, count] : Game::user->BattleSoldierInfo())
        AddPrice(id, -count, gold, wood);
}

bool Global::IsShowAirDropBtn()
{
    User& user = *Game::user;
    if (user.StageGroup() < kFirstAirDropGroup)
        return false;

    int gold = 0;
    int wood = 0;
    // With a saved army, the button appears as soon as either resource falls short of restoring
    // it.
    if (!user.LastSaveBattleSoldierInfo().IsEmpty()) {
        CalcArmyToLastSaveRes(gold, wood);
        return user.Gold() < gold || user.Wood() < wood;
    }
    CalcArmyToMaxPowerRes(gold, wood);
    // Without one, the measure is half the price of a full army: at a price of 1000 gold the
    // button shows at 500 or less. Either resource is enough.
    return gold * 0.5f >= user.Gold() || wood * 0.5f >= user.Wood();
}

bool Global::IsCanUpgradeSoldiersOrHero(int id)
{
    if (!Game::user->IsUnLockSoldiersOrHero(id) || IsSoldiersOrHeroMaxLevel(id))
        return false;
    // The row of the current level holds the medals for the next step, so the level limit is
    // checked first.
    const SoldiersCfg* cfg = GetSoldiersCfg(id);
    return cfg != nullptr && Game::user->IsMedalEnough(cfg->upgradeMedal);
}

bool Global::IsSoldiersOrHeroMaxLevel(int id)
{
    return Game::user->GetSoldiersOrHeroLevel(id) >= SoldiersMaxLevel;
}
