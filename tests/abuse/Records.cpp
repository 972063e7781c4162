/*
 * Reads the player's, the ladder's and the castle mode's records from the enciphered store and
 * gathers a sentence for each rule that they break. Faults runs one Checker through the three in
 * that order, then compares the progress found with an earlier one. A broken rule doesn't stop the
 * checks, so one call can report several faults. The services must be running and the tables
 * loaded, since the keys and the limits come from them.
 */
#include "abuse/Records.h"

#include "device/DeviceInfo.h"
#include "device/JsonRecords.h"
#include "device/Services.h"
#include "engine/core/Strings.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/UserData.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Global.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMostCastleStars = 3;

// Collects faults in the order in which the checks run; the tests rely on that order.
class Checker {
public:
    std::vector<std::string> faults;

    void Expect(bool holds, const std::string& fault)
    {
        if (!holds)
            faults.push_back(fault);
    }

    template <class T>
    void NotNegative(T value, const std::string& what)
    {
        Expect(value >= 0, Format("{0} is {1}", what, value));
    }

    template <class K, class V>
    void NoneNegative(const SerializationDict<K, V>& counts, const std::string& what)
    {
        for (const auto& [key, count] : counts)
            NotNegative(count, Format("{0} {1}", what, key));
    }

    // None when there is nothing stored, which only a player who never saved may have.
    template <class T>
    std::optional<T> Read(const std::string& key, const std::string& what)
    {
        // GetString gives "" both for a missing key and for text that can't be deciphered, so
        // HasKey tells them apart: a missing record is no fault, a stored one that comes back
        // empty is.
        const bool isStored = CryptoPrefs::HasKey(key);
        const std::string text = CryptoPrefs::GetString(key, "");
        Expect(!isStored || !text.empty(), what + " cannot be deciphered");
        if (text.empty())
            return std::nullopt;
        std::optional<T> record = FromJsonText<T>(text);
        // The start of the text goes into the fault, cut at 200 characters to keep the report
        // short.
        Expect(record.has_value(), what + " cannot be read: " + text.substr(0, 200));
        return record;
    }
};

// The map indexes of a stage group's islands, as its map string lists them.
std::vector<int> IslandsOf(const StageGroupCfg& group)
{
    std::vector<int> islands;
    // Each entry's index stands before its first dash, so "12-3;15-1" gives 12 and 15. An entry
    // that doesn't start with a number gives -1.
    for (const std::string& island : Split(group.res, ';'))
        islands.push_back(ParseInt(Split(island, '-').at(0)).value_or(-1));
    return islands;
}

void CheckPlayer(Checker& check, const UserData& user)
{
    check.NotNegative(user.gold, "gold");
    check.NotNegative(user.wood, "wood");
    check.NotNegative(user.diamond, "diamonds");
    check.NotNegative(user.medal, "medals");
    check.NotNegative(user.doubleGoldCardCount, "double-gold cards");
    check.NoneNegative(user.battleSoldierInfo, "the army's count of unit");
    check.NoneNegative(user.lastSaveBattleSoldierInfo, "the saved army's count of unit");
    check.NoneNegative(user.dailyRewardData.rewardCountInfo, "the daily rewards taken of prop");
    // Unlike a balance, a grant of zero is a fault too.
    for (const OwedGrant& owed : user.owedGrants)
        check.Expect(owed.amount > 0,
                     Format("grant {0} owes {1} of kind {2}", owed.number, owed.amount, owed.propType));
    for (const auto& [id, unit] : user.unitDatas) {
        check.NotNegative(unit.chipCount, Format("the chips of unit {0}", id));
        // The level is held to its range, while the row looked up is the unit's first, whatever
        // the level: 701 for unit 7.
        check.Expect(unit.level >= 1 && unit.level <= Global::SoldiersMaxLevel &&
                         SoldiersCfgMgr::Instance().GetDataByID(unit.id * 100 + 1) != nullptr,
                     Format("unit {0} has no row at level {1}", id, unit.level));
    }

    const int groups = StageGroupCfgMgr::Instance().GetDataCount();
    // One past the last group is allowed: it is where a player stands who has passed them all.
    check.Expect(user.stageGroup >= 1 && user.stageGroup <= groups + 1,
                 Format("stage group {0} is none of the {1} in the tables, nor the end", user.stageGroup, groups));
    const StageGroupCfg* group = StageGroupCfgMgr::Instance().GetDataByID(user.stageGroup);
    // Without a row for the group there are no islands, so the camp must then be kNoCamp.
    const std::vector<int> islands = group ? IslandsOf(*group) : std::vector<int>{};
    const auto isIsland = [&](int index) { return std::ranges::find(islands, index) != islands.end(); };
    check.Expect(user.indexPos == UserData::kNoCamp || isIsland(user.indexPos),
                 Format("the camp stands on island {0}, which group {1} lacks", user.indexPos, user.stageGroup));
    // Keys read as group_island. With the player in group 3, "3_1" needs island 1 on that group's
    // map, "4_1" is a fault because group 4 isn't reached, and "2_9" is accepted without a look at
    // the older map. A key that doesn't split in two is passed over by both checks.
    for (const auto& [key, passed] : user.passStageInfo) {
        const std::vector<std::string> halves = Split(key, '_');
        const bool ofThisGroup = halves.size() == 2 && ParseInt(halves[0]) == user.stageGroup;
        check.Expect(!ofThisGroup || isIsland(ParseInt(halves[1]).value_or(-1)),
                     Format("island {0} is passed, but its group's map lacks it", key));
        check.Expect(halves.size() != 2 || ParseInt(halves[0]).value_or(0) <= user.stageGroup,
                     Format("island {0} is passed before its group is reached", key));
    }

    int upgrades = 0;
    for (const auto& [type, building] : user.mainCityData.buildingInfo) {
        // Level 0 is allowed for a building, whereas a unit starts at 1.
        check.Expect(building.level >= 0 && building.level <= Global::BuildingMaxLevel,
                     Format("building {0} is at level {1}", ToText(type), building.level));
        upgrades += building.upgradeTime != BuildingData::kNotUpgrading ? 1 : 0;
    }
    check.Expect(
        upgrades <= user.mainCityData.upgradeBuildingLimitCount,
        Format("{0} upgrades run at once, of {1} allowed", upgrades, user.mainCityData.upgradeBuildingLimitCount));
}

void CheckLadder(Checker& check, const PVPInfo& ladder)
{
    check.NotNegative(ladder.crownNum, "crowns");
    check.NotNegative(ladder.trophyNum, "trophies");
    check.Expect(ladder.pvpChangeCount >= 0 && ladder.pvpChangeCount <= UserPvpData::kChallengesPerDay,
                 Format("{0} challenges are left today", ladder.pvpChangeCount));
}

// Overwrites castleLevel but adds to castleStars, so a caller that wants to compare the stars has
// to pass a fresh Progress. Stars out of range are reported and still counted.
void CheckCastle(Checker& check, const OccupyData& castle, Records::Progress& progress)
{
    progress.castleLevel = castle.unlockedMaxLv;
    for (const auto& [level, stars] : castle.passLevelStarInfo) {
        check.Expect(stars >= 0 && stars <= kMostCastleStars, Format("castle level {0} has {1} stars", level, stars));
        progress.castleStars += stars;
    }
}

} // namespace

std::vector<std::string> Records::Faults(Progress& progress, const Progress* before)
{
    Checker check;
    const std::string player = Services::Device().UniqueId();
    if (const std::optional<UserData> user = check.Read<UserData>(player, "the player's record")) {
        CheckPlayer(check, *user);
        progress.stageGroup = user->stageGroup;
    }
    if (const auto ladder = check.Read<PVPInfo>(UserPvpData::kSaveKeyPrefix + player, "the ladder's record"))
        CheckLadder(check, *ladder);
    if (const auto castle = check.Read<OccupyData>(OccupyDataMgr::saveKey, "the castle mode's record"))
        CheckCastle(check, *castle, progress);

    // A record that is missing or unreadable leaves its part of progress as the caller passed it.
    // With a fresh Progress and an earlier group of 4, that adds "stage group 4 fell back to 0" to
    // the list.
    if (before) {
        check.Expect(progress.stageGroup >= before->stageGroup,
                     Format("stage group {0} fell back to {1}", before->stageGroup, progress.stageGroup));
        check.Expect(progress.castleLevel >= before->castleLevel && progress.castleStars >= before->castleStars,
                     Format("the castle mode fell back from level {0} and {1} stars to {2} and {3}",
                            before->castleLevel, before->castleStars, progress.castleLevel, progress.castleStars));
    }
    return check.faults;
}
