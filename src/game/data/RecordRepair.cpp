/*
 * Brings saved records back within what the game's tables and rules allow: numbers are clamped,
 * entries that fit nothing are dropped, and a Repairs object collects notes on what was changed.
 * Each Repair overload takes one kind of record, changes it in place and returns those notes. The
 * tables must be loaded first, as a missing row can be the reason to drop an entry or lower a
 * level. The player's record is worked through in a fixed order, because armies and shop offers
 * are checked against the units that are left.
 */
#include "game/data/RecordRepair.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/UserData.h"
#include "game/frame/Utils.h"
#include "game/home/ChangeAvatarPage.h"
#include "game/home/ChangeNamePage.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Dir.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/RechargeDataMgr.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr std::int64_t kNever = -1;
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
// The population of a keep whose row is missing, as the rules count it.
constexpr int kPopulationWithoutRow = 10;

// Collects the repairs of one record.
class Repairs {
public:
    std::vector<std::string> notes;

    void Note(const std::string& note) { notes.push_back(note); }

    // Needs low <= high, which std::clamp demands, and notes only a real change: 120 within 0 to
    // 100 gives "was 120, is now 100".
    template <class T>
    void Clamp(T& value, T low, T high, const std::string& what)
    {
        const T within = std::clamp(value, low, high);
        if (within != value)
            Note(Format("{0} was {1}, is now {2}", what, value, within));
        value = within;
    }

    // A moment that the game stamped: none, or from the epoch up to a day ahead of now.
    void ClampTime(std::int64_t& time, const std::string& what)
    {
        // kNever stays as it is, since clamping would turn it into 0, a real moment; any other
        // negative time does become 0.
        if (time != kNever)
            Clamp(time, std::int64_t{0}, Utils::GetSystemTimeMS() + kDayMs, what);
    }

    // Removes the entries that `keeps` refuses; `keeps` may also mend the value it is given.
    template <class K, class V, class Keeps>
    void Filter(SerializationDict<K, V>& entries, const std::string& what, Keeps keeps)
    {
        for (const K& key : entries.Keys()) {
            if (!keeps(key, entries.At(key))) {
                Note(Format("{0} {1} was dropped", what, key));
                entries.Remove(key);
            }
        }
    }
};

// A kind is known by its level 1 row: kind 12 needs row 1201.
bool IsPlayerKind(int id)
{
    const BattleUnitType type = BattleUnitTypeOf(id);
    return Global::IsMySoldiers(id) && (type == BattleUnitType::Soldiers || type == BattleUnitType::Hero) &&
           SoldiersCfgMgr::Instance().GetDataByID(id * 100 + 1) != nullptr;
}

// Whether the army may hold this id: a soldier kind, or a summoned unit that has a row; one named by kind and level
// only at a level that units reach.
bool IsArmyUnit(int id)
{
    if (BattleUnitTypeOf(id) != BattleUnitType::Summoned)
        return IsPlayerKind(id);
    if (Global::IsMySoldiers(id))
        return SoldiersCfgMgr::Instance().GetDataByID(id) != nullptr;
    // Here the last two digits are the level: 70103 is level 3, and dropping them by whole
    // division leads to 70101, the level 1 row that must exist. The row of level 3 itself is not
    // asked for.
    const int level = id % 100;
    return level >= 1 && level <= Global::SoldiersMaxLevel &&
           SoldiersCfgMgr::Instance().GetDataByID(id / 100 * 100 + 1) != nullptr;
}

// The walls share the rows of the top one and the towers those of the first, which relies on each
// group being consecutive in BuildingType. The key is the number of that first type * 1000 +
// level, so 3 at level 4 looks up 3004. Null when there is no such row.
const BuildingCfg* BuildingRow(BuildingType type, int level)
{
    BuildingType first = type;
    if (type >= BuildingType::WallTop && type <= BuildingType::WallRight)
        first = BuildingType::WallTop;
    else if (type >= BuildingType::DefenceTower1 && type <= BuildingType::DefenceTower4)
        first = BuildingType::DefenceTower1;
    return BuildingCfgMgr::Instance().GetDataByID(static_cast<int>(first) * 1000 + level);
}

// The highest level up to which every level has a row.
int TopLevel(BuildingType type)
{
    int level = 0;
    // Stops at the first gap: with rows for levels 1, 2 and 4 the answer is 2, and without a level
    // 1 row it is 0.
    while (level < Global::BuildingMaxLevel && BuildingRow(type, level + 1) != nullptr)
        ++level;
    return level;
}

bool IsStandingFromTheStart(BuildingType type)
{
    return type == BuildingType::MainBuilding || (type >= BuildingType::WallTop && type <= BuildingType::WallRight);
}

void RepairUnits(Repairs& repairs, UserData& record)
{
    repairs.Filter(record.unitDatas, "unit", [&](int id, UnitData& unit) {
        if (unit.id != id || !IsPlayerKind(id))
            return false;
        const std::string what = Format("unit {0}'s", id);
        repairs.Clamp(unit.level, 1, Global::SoldiersMaxLevel, what + " level");
        repairs.Clamp(unit.chipCount, 0, RecordRepair::kMostCount, what + " chips");
        repairs.ClampTime(unit.dieTime, what + " time of death");
        return true;
    });
}

void RepairBuildings(Repairs& repairs, MainCityData& city)
{
    const int kinds = static_cast<int>(BuildingType::DefenceTower4);
    // Clamped before the buildings are walked, because the number of builders limits how many
    // upgrades may go on.
    repairs.Clamp(city.upgradeBuildingLimitCount, 1, kinds, "the builders");
    int upgrades = 0;
    repairs.Filter(city.buildingInfo, "building", [&](BuildingType type, BuildingData& building) {
        if (type < BuildingType::WallTop || type > BuildingType::DefenceTower4)
            return false;
        const int top = TopLevel(type);
        const std::string what = ToText(type);
        // With no rows `top` is 0, and a plain lower bound of 1 would lie above it; std::min keeps
        // the bounds in order. Otherwise the main building and the walls stand at 1 or higher,
        // while others may be at 0.
        repairs.Clamp(building.level, IsStandingFromTheStart(type) ? std::min(1, top) : 0, top, what + "'s level");
        if (building.upgradeTime == BuildingData::kNotUpgrading)
            return true;
        // An upgrade is paid and timed by the row of its level, needs the next level's row, and a free builder.
        if (building.level < 1 || building.level >= top || upgrades >= city.upgradeBuildingLimitCount) {
            repairs.Note(what + "'s upgrade was stopped");
            building.upgradeTime = BuildingData::kNotUpgrading;
            return true;
        }
        // Counted across all buildings, in the order in which they are walked: with two builders
        // the first two valid upgrades go on and a third is stopped.
        ++upgrades;
        repairs.ClampTime(building.upgradeTime, what + "'s start of upgrade");
        return true;
    });
    // What the record lacks stands as a new player's does, as it did when the record was read.
    city.OnAfterDeserialize();
}

// The most units of one kind that any keep lets the camp hold.
int MostPopulation()
{
    int most = kPopulationWithoutRow;
    // Every level up to TopLevel has a row, so the pointer needs no test.
    for (int level = 1; level <= TopLevel(BuildingType::MainBuilding); ++level)
        most = std::max(most, BuildingRow(BuildingType::MainBuilding, level)->population);
    return most;
}

// Only the kinds that the tables have, each hero once and only when it is the player's, and no more of another kind
// than the largest camp holds.
void RepairArmy(Repairs& repairs, const UserData& record, SerializationDict<int, int>& army, const std::string& what)
{
    const int most = MostPopulation();
    repairs.Filter(army, what + "'s unit", [&](int id, int& count) {
        const BattleUnitType type = BattleUnitTypeOf(id);
        // Heroes are looked up among the record's units, so RepairUnits must have dropped the
        // unknown ones before this runs.
        const bool isKnown = type == BattleUnitType::Hero ? record.unitDatas.ContainsKey(id) : IsArmyUnit(id);
        if (!isKnown || count <= 0)
            return false;
        // A count of 0 or less was refused above, so this only lowers: two of one hero become one.
        // `most` is at least kPopulationWithoutRow, so the bounds stay in order.
        repairs.Clamp(count, 1, type == BattleUnitType::Hero ? 1 : most, Format("{0}'s count of unit {1}", what, id));
        return true;
    });
}

// The islands of a stage group by their map indexes, with their stage ids, as its map string lists them.
std::map<int, int> IslandsOf(int group)
{
    // A group without a row gives an empty map, and RepairStages then clears the camp and drops
    // all that is tied to islands.
    std::map<int, int> islands;
    const StageGroupCfg* row = StageGroupCfgMgr::Instance().GetDataByID(group);
    if (row == nullptr)
        return islands;
    for (const std::string& island : Split(row->res, ';')) {
        const std::vector<std::string> fields = Split(island, '-');
        const std::optional<int> index = ParseInt(fields.front());
        // The stage id is the third field, so "4-1-205" gives island 4 with stage 205. A piece
        // with fewer fields, or without numbers in these two places, is skipped, and of two pieces
        // with the same index the first counts.
        const std::optional<int> stage = fields.size() > 2 ? ParseInt(fields[2]) : std::nullopt;
        if (index && stage)
            islands.emplace(*index, *stage);
    }
    return islands;
}

// The pieces of a list "a-b;c-d" that the table's own list holds, each as often as it holds it.
std::string WithinTable(const std::string& saved, const std::string& table)
{
    std::multiset<std::string> allowed;
    for (const std::string& piece : Split(table, ';'))
        allowed.insert(piece);
    std::vector<std::string> kept;
    for (const std::string& piece : Split(saved, ';')) {
        if (const auto found = allowed.find(piece); found != allowed.end()) {
            kept.push_back(piece);
            // Takes away one copy only, as erasing by value would remove all equal pieces: with
            // "7-1;7-1" in the table, a saved "7-1;7-1;7-1" keeps two.
            allowed.erase(found);
        }
    }
    return Join(kept, ";");
}

// The survivors of a garrison: only the kinds of the stage's own garrison, and no more of each than it has.
std::optional<std::string> SurvivorsWithin(const std::string& saved, const StageCfg& stage)
{
    // How many of each kind may still be kept, in long long because several pieces of one kind add
    // up. With a garrison of "101-5;102-3", a saved "101-9;103-2" gives "101-5": 9 is cut to the
    // room of 5, and kind 103 has no room.
    std::map<int, long long> room;
    for (const std::string& piece : Split(stage.soldiers, ';')) {
        const std::vector<std::string> fields = Split(piece, '-');
        if (fields.size() == 2 && ParseInt(fields[0]) && ParseInt(fields[1]))
            room[*ParseInt(fields[0])] += std::max(*ParseInt(fields[1]), 0);
    }
    std::vector<std::string> kept;
    for (const std::string& piece : Split(saved, ';')) {
        const std::vector<std::string> fields = Split(piece, '-');
        const std::optional<int> id = fields.size() == 2 ? ParseInt(fields[0]) : std::nullopt;
        const std::optional<int> count = fields.size() == 2 ? ParseInt(fields[1]) : std::nullopt;
        if (!id || !count || *count <= 0 || room[*id] <= 0)
            continue;
        const long long taken = std::min<long long>(*count, room[*id]);
        // Shrinks the room, so a kind that is listed twice cannot exceed the garrison in total.
        room[*id] -= taken;
        kept.push_back(Format("{0}-{1}", *id, taken));
    }
    return kept.empty() ? std::nullopt : std::optional(Join(kept, ";"));
}

bool IsBridgesText(const std::string& text)
{
    // One digit from 0 to 2 for each side, with nothing between them.
    return text.size() == kSides.size() && text.find_first_not_of("012") == std::string::npos;
}

void RepairStages(Repairs& repairs, UserData& record)
{
    const int groups = StageGroupCfgMgr::Instance().GetDataCount();
    // Comes first, since the islands, the keys and the income below are all judged by this group.
    // One past the last is allowed: with 50 groups, 51 stays and 52 becomes 51.
    repairs.Clamp(record.stageGroup, 1, groups + 1, "the stage group");
    const std::map<int, int> islands = IslandsOf(record.stageGroup);
    const auto stageOf = [&](int index) -> const StageCfg* {
        const auto found = islands.find(index);
        return found == islands.end() ? nullptr : StageCfgMgr::Instance().GetDataByID(found->second);
    };
    // "<group>_<index>", of the current group only.
    const auto indexOfKey = [&](const std::string& key) -> std::optional<int> {
        const std::vector<std::string> halves = Split(key, '_');
        // An unreadable number compares as unequal here. In group 7, "7_12" gives 12 if the group
        // has that island, and "6_12" gives nothing.
        if (halves.size() != 2 || ParseInt(halves[0]) != record.stageGroup)
            return std::nullopt;
        const std::optional<int> index = ParseInt(halves[1]);
        return index && islands.contains(*index) ? index : std::nullopt;
    };

    if (record.indexPos != UserData::kNoCamp && !islands.contains(record.indexPos)) {
        repairs.Note(Format("the camp stood on island {0}, which the group lacks", record.indexPos));
        record.indexPos = UserData::kNoCamp;
    }
    repairs.Filter(record.passStageInfo, "the passed island",
                   [&](const std::string& key, int&) { return indexOfKey(key).has_value(); });
    std::vector<int> passed;
    for (const int index : record.passedStages) {
        if (islands.contains(index) && std::ranges::find(passed, index) == passed.end())
            passed.push_back(index);
    }
    // The loop only leaves entries out, so equal sizes mean equal lists. Of 3, 5, 3, 9 in a group
    // that has islands 3 and 5 but no 9, 3 and 5 remain in their order.
    if (passed.size() != record.passedStages.size()) {
        repairs.Note("the passed islands' order was cut to the group's islands");
        record.passedStages = passed;
    }
    repairs.Filter(record.stageSoldiersInfo, "the garrison of island", [&](const std::string& key, std::string& text) {
        const std::optional<int> index = indexOfKey(key);
        const StageCfg* stage = index ? stageOf(*index) : nullptr;
        const std::optional<std::string> survivors = stage ? SurvivorsWithin(text, *stage) : std::nullopt;
        if (survivors && *survivors != text)
            repairs.Note(Format("the garrison of island {0} was \"{1}\", is now \"{2}\"", key, text, *survivors));
        text = survivors.value_or(text);
        return survivors.has_value();
    });
    repairs.Filter(record.stageBuildingsInfo, "the buildings of island", [&](int index, std::string& text) {
        const StageCfg* stage = stageOf(index);
        if (stage == nullptr)
            return false;
        const std::string kept = WithinTable(text, stage->buidings);
        if (kept != text)
            repairs.Note(Format("the buildings of island {0} were \"{1}\", are now \"{2}\"", index, text, kept));
        text = kept;
        // Kept even when no piece is left, unlike a garrison without survivors, whose entry is
        // dropped.
        return true;
    });
    // Bridges are keyed by stage id, not by island index, so the map's values are gathered for the
    // lookup.
    std::set<int> stages;
    for (const auto& [index, stage] : islands)
        stages.insert(stage);
    repairs.Filter(record.stageBridgeInfo, "the bridges of stage", [&](int stage, const std::string& bridges) {
        return stages.contains(stage) && IsBridgesText(bridges);
    });
    repairs.Filter(record.resRewardInfo, "the income of stage group", [&](int group, std::int64_t& since) {
        repairs.ClampTime(since, Format("the start of stage group {0}'s income", group));
        // Only groups below the current one keep an entry: in group 4, those of 1 to 3 stay.
        // ClampTime lets kNever through, so it is refused here.
        return group >= 1 && group < record.stageGroup && since != kNever;
    });
}

void RepairShop(Repairs& repairs, UserData& record)
{
    RechargeDailyData& today = record.rechargeDailyData;
    repairs.ClampTime(today.refreshTime, "the shop's next day");
    const int freeGoods = static_cast<int>(RechargeDataMgr::Instance().freeDataList.size());
    // The goods are judged as a whole: one offer for a unit that the record lacks, or one count
    // outside 1 to 1000, is enough to renew them all. The units must have been repaired by then.
    const bool isSound =
        (today.freeRewardIndex == -1 || (today.freeRewardIndex >= 0 && today.freeRewardIndex < freeGoods)) &&
        std::ranges::all_of(today.dailyRewardInfo, [&](const RechargeDailyRewardInfo& offer) {
            return record.unitDatas.ContainsKey(offer.id) && offer.count >= 1 && offer.count <= 1000;
        });
    if (!isSound) {
        repairs.Note("the shop's goods of the day were renewed");
        today = RechargeDailyData();
    }
    DailyRewardData& videos = record.dailyRewardData;
    repairs.ClampTime(videos.refreshTime, "the daily rewards' next day");
    repairs.Filter(videos.rewardCountInfo, "the daily reward of prop", [&](int prop, int& count) {
        repairs.Clamp(count, 0, RecordRepair::kMostCount, Format("the daily rewards taken of prop {0}", prop));
        return true;
    });
}

} // namespace

std::vector<std::string> RecordRepair::Repair(UserData& record)
{
    Repairs repairs;
    // The list holds copies, so each pair carries a pointer through which the record itself is
    // changed.
    for (auto [balance, what] : {std::pair{&record.gold, "gold"}, std::pair{&record.wood, "wood"},
                                 std::pair{&record.diamond, "diamonds"}, std::pair{&record.medal, "medals"}})
        repairs.Clamp(*balance, std::int64_t{0}, UserData::kMostBalance, what);
    repairs.Clamp(record.doubleGoldCardCount, 0, kMostCount, "the double-gold cards");
    repairs.Clamp(record.buyNewPlayerGiftCount, 0, kMostCount, "the new player's gifts bought");
    repairs.Clamp(record.showSoldiersCampTipsCount, 0, kMostCount, "the camp's tips shown");
    repairs.ClampTime(record.buyDailyGiftRefreshTime, "the daily gift's next day");
    repairs.ClampTime(record.lastShowShayuTime, "the shark's last visit");
    if (Utf16Length(record.name) > ChangeNamePage::charactersMax) {
        // The name is emptied rather than cut, and the note gives its length only.
        repairs.Note(
            Format("a name of {0} characters is longer than any that can be chosen", Utf16Length(record.name)));
        record.name.clear();
    }
    const std::optional<int> avatar = ParseInt(record.avatar);
    if (!record.avatar.empty() && (!avatar || *avatar < 1 || *avatar > ChangeAvatarPage::kAvatarCount)) {
        repairs.Note(Format("avatar \"{0}\" is none of the game's", record.avatar));
        record.avatar.clear();
    }

    RepairUnits(repairs, record);
    RepairBuildings(repairs, record.mainCityData);
    RepairArmy(repairs, record, record.battleSoldierInfo, "the army");
    RepairArmy(repairs, record, record.lastSaveBattleSoldierInfo, "the saved army");
    RepairStages(repairs, record);
    RepairShop(repairs, record);
    return repairs.notes;
}

std::vector<std::string> RecordRepair::Repair(SetupData& record)
{
    Repairs repairs;
    for (auto [volume, what] :
         {std::pair{&record.musicVolume, "the music's volume"}, std::pair{&record.soundVolume, "the sounds' volume"}}) {
        // NaN compares false with both bounds and would pass through std::clamp unchanged, so it
        // is replaced first.
        if (std::isnan(*volume)) {
            repairs.Note(std::string(what) + " was no number");
            *volume = 1;
        }
        repairs.Clamp(*volume, 0.0f, 1.0f, what);
    }
    return repairs.notes;
}

std::vector<std::string> RecordRepair::Repair(PVPInfo& record)
{
    Repairs repairs;
    repairs.Clamp(record.crownNum, 0, kMostCount, "crowns");
    // Trophies may fall below 0.
    repairs.Clamp(record.trophyNum, -kMostCount, kMostCount, "trophies");
    // The game never raises the stored rank; the ladder has a title for each of its levels.
    repairs.Clamp(record.pvpRankLevel, 0, PVPDataMgr::RankLevelCount() - 1, "the rank");
    repairs.Clamp(record.pvpChangeCount, 0, UserPvpData::kChallengesPerDay, "today's challenges");
    repairs.Clamp(record.dayOfYear, -1, 366, "the day of the last reset");
    // Level and track are joined without a separator, so a key such as "121" does not show where
    // the level ends. Building the key of each row and track and comparing avoids that: level 12
    // with a track numbered 1 matches it.
    repairs.Filter(record.warTokenRewardInfo, "the pass reward", [](const std::string& key, bool) {
        for (const auto& [level, row] : TokenRewardCfgMgr::Instance().Dict()) {
            for (const int track : {UserPvpData::kFreeTrack, UserPvpData::kPassTrack}) {
                if (key == ToText(level) + ToText(track))
                    return true;
            }
        }
        return false;
    });
    return repairs.notes;
}

std::vector<std::string> RecordRepair::Repair(OccupyData& record)
{
    Repairs repairs;
    const auto& levels = OcupyStageCfgMgr::Instance().Dict();
    // minmax needs at least one key. Without rows the open level stays as it is, but the filter
    // below then drops all star entries.
    if (!levels.IsEmpty()) {
        const auto [first, last] = std::ranges::minmax(levels.Keys());
        repairs.Clamp(record.unlockedMaxLv, first, last + 1, "the castle's last open level");
    }
    repairs.Filter(record.passLevelStarInfo, "the castle level", [&](int level, int& stars) {
        repairs.Clamp(stars, 0, castle::kStarsPerLevel, Format("the stars of castle level {0}", level));
        // Stars belong to levels below the open one, so unlockedMaxLv had to be clamped before:
        // with 105 open, the stars of 104 stay if the table has that level, and those of 105 go.
        return levels.Contains(level) && level < record.unlockedMaxLv;
    });
    std::vector<int> collected;
    for (const int reward : record.rewardColledIds) {
        // A repeated id is dropped too, and its first place in the list is kept.
        if (OcupyChapterRewardsCfgMgr::Instance().GetDataByID(reward) != nullptr &&
            std::ranges::find(collected, reward) == collected.end())
            collected.push_back(reward);
        else
            repairs.Note(Format("the castle reward {0} was dropped", reward));
    }
    record.rewardColledIds = collected;
    return repairs.notes;
}
