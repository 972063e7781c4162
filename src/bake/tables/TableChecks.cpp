/*
 * Goes through the rows of the baked tables and gathers one fault for each faulty row, so that a
 * single run shows them together. CheckTables builds a Checker, whose FindFaults hands each row to
 * the Check overload for its type. A Check throws through Expect at the first thing wrong, and
 * AddFaults catches that and adds the file, line and key. References are looked up by key in the
 * same TableSet, so it must be filled completely beforehand. For a stage group the map string is
 * first parsed into an IslandMap, whose bridges then show whether each stage can be reached.
 */
#include "bake/tables/TableChecks.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/PropType.h"

#include <algorithm>

namespace bake {
namespace {

using Numbers = std::vector<int>;

constexpr int kQualityCount = 4;
constexpr int kBuildingLevels = 10;
// Base that upgradeMainBuilding is added to: a value of 3 asks for building row 5003.
constexpr int kMainBuildingRows = 5000;
constexpr int kFirstFeatureId = 50;
// Slots are counted from 0, so the last one is 162.
constexpr int kStandPointCount = 163;
constexpr int kChapterStars = 60;
// A shooter's range is drawn anew within 1.5 of its row's, and a fighter with a shorter reach cannot touch a gate.
constexpr float kMinRangedDistance = 2;
constexpr float kMinMeleeDistance = 0.5f;

constexpr int kLastPlainSkillKind = 33;
constexpr int kRefillSkillKind = 100;
constexpr int kHornSkillKind = 101;
constexpr int kFourSummonsSkillKind = 6;
// For these kinds parm1 is a unit id, which must lead to a row.
const std::set kSummonSkillKinds{3, 6, 18, 20, 26, 27, 33, 100};
// For these kinds the unit that has the skill needs a bullet, even if it fights hand to hand.
const std::set kBulletSkillKinds{15, 17};

// The arguments are evaluated before the test is made, so a call must not pass a value that exists
// only when the test holds, such as the content of an optional.
template <class... T>
void Expect(bool isTrue, std::string_view fault, const T&... arguments)
{
    if (!isTrue)
        throw Error(Format(fault, arguments...));
}

// Refuses negative numbers, which lets callers test only the upper bound of an index or id.
Numbers ParseNumbers(std::string_view text, char separator)
{
    Numbers numbers;
    // An empty cell is an empty list; whether one is allowed is left to the caller.
    if (text.empty())
        return numbers;
    for (const std::string& piece : Split(text, separator)) {
        const std::optional<int> number = ParseInt(piece);
        Expect(number && *number >= 0, "cannot read \"{0}\"", text);
        numbers.push_back(*number);
    }
    return numbers;
}

// Callers index the result without a further test, relying on the count checked here. Empty text
// fails for any count above zero.
Numbers ParseExactly(size_t count, std::string_view text, char separator)
{
    const Numbers numbers = ParseNumbers(text, separator);
    Expect(numbers.size() == count, "\"{0}\" must be {1} numbers", text, count);
    return numbers;
}

// Reads "12-3;15-1" as the pairs {12, 3} and {15, 1}. The second number is a count in a garrison
// or a list of chips, and a slot in a list of buildings.
std::vector<SoliderData> ParsePairs(std::string_view text)
{
    std::vector<SoliderData> pairs;
    // The map editor writes a list whose first slot is empty with a separator in front.
    if (text.starts_with(';'))
        text.remove_prefix(1);
    // Tested after the separator is dropped, so that a lone ";" also gives no pairs.
    if (text.empty())
        return pairs;
    for (const std::string& piece : Split(text, ';')) {
        const Numbers pair = ParseExactly(2, piece, '-');
        pairs.push_back({pair[0], pair[1]});
    }
    return pairs;
}

// The islands of a map string, and which of them bridges join.
class IslandMap {
public:
    // Stage 0 marks the home island. Each character of `bridges` is '1' for a bridge and '0' for
    // none.
    struct Island {
        int skin = 0;
        int stage = 0;
        std::string bridges; // up, down, left, right
    };

    // Keyed by cell, counted along the rows of the grid: with a width of 5, cell 7 is column 2 of
    // row 1, both counted from 0.
    std::map<int, Island> islands;

    // Reads items such as "7-2-13-0101-1|1|1|1": cell 7, skin 2, stage 13, bridges down and right.
    // The four numbers at the end are only checked for their form and not kept.
    explicit IslandMap(const StageGroupCfg& group) : width(group.width)
    {
        for (const std::string& item : Split(group.res, ';')) {
            const std::vector<std::string> fields = Split(item, '-');
            const bool isIsland =
                fields.size() == 5 && fields[3].size() == 4 && fields[3].find_first_not_of("01") == std::string::npos;
            // Must come before the fields are used, since the lines below index up to the fifth.
            Expect(isIsland, "cannot read the island \"{0}\"", item);
            const Numbers numbers = ParseExactly(3, Join({fields.begin(), fields.begin() + 3}, "-"), '-');
            ParseExactly(4, fields[4], '|');
            const int cell = numbers[0];
            Expect(cell < group.width * group.height, "island {0} lies outside the grid", cell);
            // A second island on the same cell is not inserted, and the false that `insert` then
            // returns becomes the fault.
            Expect(islands.insert({cell, {numbers[1], numbers[2], fields[3]}}).second, "cell {0} is used twice", cell);
        }
    }

    // Throws at a bridge that is not met from its other end.
    Numbers Neighbours(int cell) const
    {
        const int column = cell % width;
        // In the order of the characters in `bridges`. Left and right need the column test,
        // because with a width of 5 the cell before 5 is 4, at the far end of the row above. Up
        // and down need none: a cell outside the grid is not in `islands`, and neither is -1.
        const int beyond[] = {cell - width, cell + width, column > 0 ? cell - 1 : -1,
                              column + 1 < width ? cell + 1 : -1};
        Numbers neighbours;
        for (size_t side = 0; side < std::size(beyond); side++) {
            if (islands.at(cell).bridges[side] == '0')
                continue;
            const auto other = islands.find(beyond[side]);
            // Sides 0 and 1 are up and down, 2 and 3 left and right, so flipping the lowest bit
            // gives the facing side: 2 becomes 3, and 1 becomes 0.
            const size_t opposite = side ^ 1;
            Expect(other != islands.end() && other->second.bridges[opposite] == '1',
                   "a bridge of island {0} leads nowhere", cell);
            neighbours.push_back(beyond[side]);
        }
        return neighbours;
    }

    // The islands that can be walked to from `start` without crossing `avoided`.
    std::set<int> Reach(int start, int avoided = -1) const
    {
        std::set<int> reached{start};
        // `open` is a stack of islands whose neighbours are still to be looked at. An island is
        // pushed only when it is new to `reached`, so the walk ends even where bridges form a
        // ring.
        for (Numbers open{start}; !open.empty();) {
            const int cell = open.back();
            open.pop_back();
            for (const int next : Neighbours(cell)) {
                if (next != avoided && reached.insert(next).second)
                    open.push_back(next);
            }
        }
        return reached;
    }

private:
    int width;
};

// Keeps references to the tables and text keys, which must outlive it. A new row type needs a
// Check overload here and a place in the list in CheckTables.
class Checker {
public:
    Checker(const TableSet& tables, const std::set<std::string>& textKeys) : tables(tables), textKeys(textKeys) {}

    template <class... Rows>
    std::vector<std::string> FindFaults() const
    {
        std::vector<std::string> faults;
        (AddFaults<Rows>(faults), ...);
        return faults;
    }

private:
    template <class Row>
    void AddFaults(std::vector<std::string>& faults) const
    {
        for (const auto& [key, entry] : tables.Of<Row>()) {
            // The try stands inside the loop so that a faulty row does not end the check of its
            // table. Only the first fault of a row is reported; a second one shows up once the
            // first is mended.
            try {
                Check(entry.row);
            } catch (const Error& fault) {
                faults.push_back(Format("{0}:{1}: row {2}: {3}", entry.file, entry.line, key, fault.what()));
            }
        }
    }

    // The row returned belongs to the table set; it is not a copy.
    template <class Row>
    const Row& Need(std::string_view what, int key) const
    {
        const Row* row = tables.Find<Row>(key);
        Expect(row != nullptr, "there is no {0} {1}", what, key);
        return *row;
    }

    // Rows that are counted from `first` have no gaps.
    template <class Row>
    void NeedRowBefore(const Row& row, int first = 1) const
    {
        // Each row asks only for the one before it, which together rules out gaps: with rows 1, 2
        // and 4, row 4 reports that there is no row 3.
        if (KeyOf(row) != first)
            Need<Row>("row", KeyOf(row) - 1);
    }

    void NeedText(const std::string& key) const { Expect(textKeys.contains(key), "there is no text \"{0}\"", key); }

    // The row that the game takes a unit id's figures from.
    const SoldiersCfg& NeedUnit(int id) const
    {
        const bool isOwnRow = BattleUnitTypeOf(id) == BattleUnitType::Box;
        // The integer division drops the last two digits, so 2315 takes its figures from row 2301.
        // A box has a row under its own id.
        const SoldiersCfg* unit = tables.Find<SoldiersCfg>(isOwnRow ? id : id / 100 * 100 + 1);
        Expect(unit != nullptr, "there is no unit {0}", id);
        return *unit;
    }

    // A kind is a unit id without its last two digits: kind 12 stands in row 1201. Without a
    // `type` any type will do.
    void NeedPlayerKind(int kind, std::optional<BattleUnitType> type = {}) const
    {
        Expect(kind < 1000 && tables.Find<SoldiersCfg>(kind * 100 + 1), "the player has no unit {0}", kind);
        if (type)
            Expect(BattleUnitTypeOf(kind) == *type, "unit {0} is not of the type {1}", kind, *type);
    }

    void NeedChips(const std::string& chips) const
    {
        for (const SoliderData& chip : ParsePairs(chips))
            NeedPlayerKind(chip.id);
    }

    // The info row is looked up by the full id, whereas CheckByType looks up that of a player's
    // soldier by its kind. An enemy with a skill needs none.
    void NeedEnemy(int id) const
    {
        if (NeedUnit(id).skillId == 0)
            Need<SoldiersInfoCfg>("unit info", id);
    }

    void Check(const SoldiersCfg& unit) const
    {
        NeedText(unit.name);
        Expect(!unit.res.empty() && unit.hp > 0 && unit.attInterval > 0, "res, hp and attInterval must be set");
        Expect(unit.quality >= 1 && unit.quality <= kQualityCount, "quality must be 1 to {0}", kQualityCount);
        const float minDistance = unit.attRemote == 1 ? kMinRangedDistance : kMinMeleeDistance;
        Expect(unit.attDistance >= minDistance, "attDistance must be at least {0}", minDistance);
        // A unit that does not shoot may leave bulletId at 0, but an id that is given must exist.
        if (unit.attRemote == 1 || unit.bulletId != 0)
            Need<BulletCfg>("bullet", unit.bulletId);
        if (unit.skillId != 0)
            CheckSkillOf(unit);
        CheckByType(unit);
    }

    // A skill has three tiers in successive rows: skillId 121 needs the rows 121, 122 and 123.
    // Need throws at a missing tier whatever its kind.
    void CheckSkillOf(const SoldiersCfg& unit) const
    {
        Expect(unit.skillId % 10 == 1, "skillId must end in 1");
        for (int tier = 0; tier < 3; tier++) {
            if (kBulletSkillKinds.contains(Need<SkillCfg>("skill", unit.skillId + tier).type))
                Need<BulletCfg>("bullet", unit.bulletId);
        }
    }

    void CheckByType(const SoldiersCfg& unit) const
    {
        const int kind = unit.ID / 100;
        switch (BattleUnitTypeOf(unit.ID)) {
        case BattleUnitType::Box:
            // For a box, upgradeChip holds the key of a reward.
            Need<RewardCfg>("reward", unit.upgradeChip);
            break;
        case BattleUnitType::Hero:
            // Looked up even when skillId is 0, so a hero cannot go without a skill row.
            Expect(Need<SkillCfg>("skill", unit.skillId).triggerType == SkillTriggerType::HandOperation,
                   "a hero's skill is fired by hand");
            break;
        case BattleUnitType::Soldiers:
            if (unit.skillId == 0)
                Need<SoldiersInfoCfg>("unit info", kind);
            break;
        case BattleUnitType::Summoned:
            // Any row of a summoned kind asks for all three tiers: kind 45 needs 4501, 4511 and
            // 4521.
            for (const int tierRow : {1, 11, 21})
                Need<SoldiersCfg>("row", kind * 100 + tierRow);
            break;
        default:
            // NeedUnit goes to the first row of the hundred, so a row 2302 cannot stand without
            // 2301.
            NeedUnit(unit.ID);
        }
    }

    void Check(const SkillCfg& skill) const
    {
        NeedText(skill.name);
        NeedText(skill.info);
        const bool isPlain = skill.type >= 1 && skill.type <= kLastPlainSkillKind;
        Expect(isPlain || skill.type == kRefillSkillKind || skill.type == kHornSkillKind, "there is no skill kind {0}",
               skill.type);
        Expect(!skill.icon.empty() && skill.triggerType != SkillTriggerType::None, "icon and triggerType must be set");
        // Only a skill triggered by AttackHit may leave triggerData at 0.
        Expect(skill.triggerData > 0 || skill.triggerType == SkillTriggerType::AttackHit, "triggerData must be set");

        const int first = static_cast<int>(skill.parm1);
        if (kSummonSkillKinds.contains(skill.type))
            NeedUnit(first);
        // This kind is among the summoning kinds too, so both parm1 and parm3 must name units.
        if (skill.type == kFourSummonsSkillKind)
            NeedUnit(static_cast<int>(skill.parm3));
        // Done for every kind of skill, since a parm1 that is no unit id may still fall among the
        // numbers of summoned units.
        if (BattleUnitTypeOf(first) == BattleUnitType::Summoned) {
            // The info page goes by the number alone.
            Expect(kSummonSkillKinds.contains(skill.type), "parm1 {0} would be shown as a summoned unit", first);
            // Shorter ids are looked up by kind, 4511 as 45, and ids from 100000 on as they are.
            Need<SoldiersInfoCfg>("unit info", first < 100000 ? first / 100 : first);
        }
    }

    void Check(const BulletCfg& bullet) const
    {
        Expect(!bullet.resPrefab.empty() && bullet.moveSpeed > 0, "resPrefab and moveSpeed must be set");
    }

    void Check(const BuildingCfg& building) const
    {
        // The last three digits are the level: 5003 is level 3, and its building's rows are
        // counted from 5003 - 3 + 1 = 5001.
        const int level = building.ID % 1000;
        NeedRowBefore(building, building.ID - level + 1);
        Expect(!building.res.empty(), "res must be set");
        // Each level below the last needs the next row, and NeedRowBefore the previous one, so a
        // building with any of the levels 1 to 10 has all ten. The last level is not upgraded, so
        // its upgrade fields are not looked at.
        if (level < kBuildingLevels) {
            Need<BuildingCfg>("row", building.ID + 1);
            Need<BuildingCfg>("row", kMainBuildingRows + building.upgradeMainBuilding);
            Expect(building.upgradeTime > 0, "an upgrade takes at least a minute");
        }
        for (const int id : ParseNumbers(building.unLockSoldiers, ';')) {
            NeedPlayerKind(id, BattleUnitType::Soldiers);
            NeedUnlockTip(id);
        }
        for (const int id : ParseNumbers(building.unLockHero, ';')) {
            NeedPlayerKind(id, BattleUnitType::Hero);
            NeedUnlockTip(id);
        }
        for (const int id : ParseNumbers(building.unLockFunc, ';')) {
            // The stores, the bank and the towers; the rest stand from the start.
            Expect((id >= 6 && id <= 12) || id >= kFirstFeatureId, "unLockFunc cannot unlock {0}", id);
            NeedUnlockTip(id);
        }
    }

    // Soldiers, heroes and functions share these keys: id 7 needs unlockTip_title_7 and
    // unlockTip_info_7, whichever list it stands in.
    void NeedUnlockTip(int id) const
    {
        NeedText(Format("unlockTip_title_{0}", id));
        NeedText(Format("unlockTip_info_{0}", id));
    }

    void Check(const StageCfg& stage) const
    {
        NeedChips(stage.chips);
        if (!stage.doorsHp.empty())
            ParseExactly(4, stage.doorsHp, '-');
        const std::vector<SoliderData> garrison = ParsePairs(stage.soldiers);
        for (const SoliderData& unit : garrison)
            NeedEnemy(unit.id);
        // Counts are added up, so one entry with two boxes is refused just as two entries with one
        // are.
        Expect(BoxCount(stage) <= 1, "an island has room for one box");
        if (stage.type == StageType::PassStageGroup) {
            Expect(!garrison.empty() && BattleUnitTypeOf(garrison.front().id) == BattleUnitType::Boss,
                   "the boss must come first in soldiers");
        }
        for (const auto [id, slot] : ParsePairs(stage.buidings)) {
            NeedEnemy(id);
            Expect(BattleUnitTypeOf(id) == BattleUnitType::Building, "unit {0} is no building", id);
            Expect(slot < kStandPointCount, "there is no slot {0}", slot);
        }
    }

    // CheckEnemyIsland also asks this of neighbouring stages, so an unreadable garrison can be
    // reported at the row of the group as well as at its own.
    static int BoxCount(const StageCfg& stage)
    {
        int count = 0;
        for (const SoliderData& unit : ParsePairs(stage.soldiers))
            count += BattleUnitTypeOf(unit.id) == BattleUnitType::Box ? unit.count : 0;
        return count;
    }

    bool HasHorn(const StageCfg& stage) const
    {
        return std::ranges::any_of(ParsePairs(stage.buidings), [this](const SoliderData& building) {
            // Find and not Need, because a building without a skill is no fault here, merely no
            // horn.
            const SkillCfg* skill = tables.Find<SkillCfg>(NeedUnit(building.id).skillId);
            return skill != nullptr && skill->type == kHornSkillKind;
        });
    }

    void Check(const StageGroupCfg& group) const
    {
        NeedRowBefore(group);
        // Check for TaskCfg asks for the reverse, so task and stage group rows come in pairs with
        // equal ids.
        Need<TaskCfg>("task", group.ID);
        Expect(group.interval > 0 && group.timeGold > 0, "interval and timeGold must be set");
        NeedChips(group.chips);
        if (group.unLockSoldiers != 0)
            NeedPlayerKind(group.unLockSoldiers, BattleUnitType::Soldiers);
        if (group.unLockHero != 0)
            NeedPlayerKind(group.unLockHero, BattleUnitType::Hero);

        const IslandMap map(group);
        // The map turned round, from stage to cell, which also brings out a stage that is placed
        // on two islands.
        std::map<int, int> cellOfStage;
        for (const auto& [cell, island] : map.islands) {
            Need<PlatformSkinCfg>("skin", island.skin);
            Expect(cellOfStage.emplace(island.stage, cell).second, "stage {0} is used twice", island.stage);
        }
        // Must precede the loop, which takes the home cell with at(0).
        Expect(cellOfStage.contains(0), "there is no home island, of stage 0");
        for (const auto& [stage, cell] : cellOfStage) {
            if (stage != 0)
                CheckEnemyIsland(map, cell, cellOfStage.at(0));
        }
    }

    void CheckEnemyIsland(const IslandMap& map, int cell, int home) const
    {
        const StageCfg& stage = Need<StageCfg>("stage", map.islands.at(cell).stage);
        Expect(!stage.soldiers.empty(), "stage {0} has no garrison", stage.ID);
        // The walk leaves out the island itself, so that only neighbours reachable without taking
        // it first are counted. In a chain of home, A and B, island A has two neighbours but one
        // approach, the home island.
        const std::set<int> reached = map.Reach(home, cell);
        int approaches = 0;
        for (const int neighbour : map.Neighbours(cell)) {
            approaches += reached.contains(neighbour) ? 1 : 0;
            // A neighbour without a stage row is passed over here; for an enemy island that fault
            // comes up in its own check.
            const StageCfg* beside = tables.Find<StageCfg>(map.islands.at(neighbour).stage);
            Expect(!beside || !HasHorn(stage) || BoxCount(*beside) == 0, "the horn of stage {0} would call a box",
                   stage.ID);
        }
        // An unlock type that needs no risen neighbours still needs one approach, hence the lower
        // limit of 1.
        Expect(approaches >= std::max(RisenNeighboursNeeded(stage.unlockType), 1), "stage {0} cannot be reached",
               stage.ID);
    }

    void Check(const PlatformSkinCfg& skin) const { NeedRowBefore(skin); }

    void Check(const TokenRewardCfg& level) const
    {
        NeedRowBefore(level);
        Expect(level.crownNum > 0, "crownNum must be set");
        for (const std::vector<std::string>& track : {level.rewardInfo, level.vipRewardInfo}) {
            Expect(!track.empty(), "both tracks need a reward");
            for (const std::string& text : track) {
                // The first number is the kind of reward and the third the unit, which matters
                // only for chips and heroes.
                const Numbers reward = ParseExactly(3, text, '-');
                Expect(reward[0] <= PropType::Hero, "the pass cannot show a reward of kind {0}", reward[0]);
                CheckReward(reward[0], reward[2]);
            }
        }
    }

    void CheckReward(int type, int unit) const
    {
        // The range goes by the order of PropType's values, so a kind added between Gold and
        // DoubleGoldCard would pass as granted.
        const bool isGranted = (type >= PropType::Gold && type <= PropType::DoubleGoldCard) || type == PropType::Medal;
        Expect(isGranted, "a reward of kind {0} is not granted", type);
        if (type == PropType::Chip)
            NeedPlayerKind(unit);
        if (type == PropType::Hero)
            NeedPlayerKind(unit, BattleUnitType::Hero);
    }

    void Check(const OcupyStageCfg& level) const
    {
        // Levels are counted anew in each hundred: level 312 belongs to the run that starts at
        // 301.
        NeedRowBefore(level, level.ID / 100 * 100 + 1);
        const std::vector<std::string> stars = Split(level.stars, ';');
        Expect(stars.size() == 3 && level.time > 0, "a level needs three stars and a time");
        for (const std::string& star : stars) {
            // The first number must be 1 to 4; those after it need only be readable.
            const Numbers condition = ParseNumbers(star, '-');
            Expect(!condition.empty() && condition[0] >= 1 && condition[0] <= 4, "\"{0}\" is no star", star);
        }
    }

    void Check(const OcupyChapterRewardsCfg& reward) const
    {
        NeedRowBefore(reward, reward.ID / 100 * 100 + 1);
        Expect(reward.starCount <= kChapterStars, "a chapter has only {0} stars", kChapterStars);
        // A hero reward carries its unit in rewardCount, other kinds in chipId.
        CheckReward(reward.rewardType, reward.rewardType == PropType::Hero ? reward.rewardCount : reward.chipId);
    }

    void Check(const TaskCfg& task) const
    {
        Need<StageGroupCfg>("stage group", task.ID);
        NeedText(task.title);
        NeedText(task.info);
    }

    void Check(const SoldiersInfoCfg& info) const
    {
        // An id below 1000 is a kind, so 12 becomes 1201; a longer one is already a unit id.
        NeedUnit(info.ID < 1000 ? info.ID * 100 + 1 : info.ID);
        NeedText(info.name);
        NeedText(info.info);
    }

    void Check(const RewardCfg& reward) const { NeedChips(reward.chips); }

    const TableSet& tables;
    const std::set<std::string>& textKeys;
};

} // namespace

void CheckTables(const TableSet& tables, const std::set<std::string>& textKeys)
{
    const std::vector<std::string> faults =
        Checker(tables, textKeys)
            .FindFaults<SoldiersCfg, SoldiersInfoCfg, SkillCfg, BulletCfg, BuildingCfg, StageCfg, StageGroupCfg,
                        PlatformSkinCfg, TaskCfg, RewardCfg, TokenRewardCfg, OcupyStageCfg, OcupyChapterRewardsCfg>();
    if (!faults.empty())
        throw Error(Join(faults, "\n"));
}

} // namespace bake
