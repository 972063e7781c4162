// Who fights whom, and the searches by which skills find their victims.

#include "game/battle/BattleMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/BattleUnit.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/map/Platform.h"

#include <algorithm>
#include <limits>

namespace {

// With 3 melee units against 10, six of the ten get an opponent in the opening and four are left
// over.
constexpr int kOpeningAttackersPerUnit = 2;
// A ranged unit shoots first at whoever is nearer than 0.6.
constexpr float kCloseSqrDistance = 0.36f;
// Assassins choose among as many enemies as they are, and up to so many more.
constexpr int kMostSpareVictims = 3;
constexpr float kBlowsToBreakABox = 3;

constexpr float kAimAheadSeconds = 1.5f;
// Squared, so the radius is about 0.707. `kAimReach` must not fall below that root, or the strip
// searched would leave out units that count.
constexpr float kAimSqrRadius = 0.5f;
// Its root, rounded up.
constexpr float kAimReach = 0.71f;
// In a larger army not every unit's position is tried.
constexpr std::size_t kMostAimCandidates = 200;

// This margin cuts into the island circles, whose radius is 3.2. A point 2.5 straight above the
// upper island is inside its circle and still refused.
constexpr Vec2 kCastZoneMargin{3, 2.4f};
constexpr float kCastZoneIslandSqrRadius = 10.24f;
constexpr float kCastZoneBridgeSqrRadius = 0.6f;

// Squared, which spares a root for each unit. Whatever it is compared with must be squared too.
float SqrDistance(const BattleUnit& unit, Vec2 point)
{
    return (unit.Position() - point).SqrLength();
}

// A list's living units by kind and by how near they are to a shooter.
struct Sighting {
    // The groups overlap: for a shooter with a reach of 3, a unit 0.5 away is in all three. With a
    // reach below 0.6, a unit can be close without being in range. The pointers own nothing, so
    // the list given to the constructor must outlive them.
    struct Group {
        std::vector<BattleUnit*> all;
        std::vector<BattleUnit*> inRange;
        std::vector<BattleUnit*> close;
    };

    Sighting(const BattleUnit& shooter, const UnitList& units)
    {
        const Vec2 here = shooter.Position();
        const float sqrRange = shooter.cfg->attDistance * shooter.cfg->attDistance;
        melee.all.reserve(units.size());
        ranged.all.reserve(units.size());
        for (const UnitPtr& unit : units) {
            if (!unit->IsAlive())
                continue;
            Group& group = unit->IsRemote() ? ranged : melee;
            const float sqrDistance = SqrDistance(*unit, here);
            group.all.push_back(unit.get());
            if (sqrDistance < sqrRange)
                group.inRange.push_back(unit.get());
            if (sqrDistance < kCloseSqrDistance)
                group.close.push_back(unit.get());
        }
    }

    // `FindRemoteUnitTarget` unpacks these two by position, so swapping them would exchange the
    // kinds there without an error.
    Group melee;
    Group ranged;
};

// A random unit of the first group that has any.
UnitPtr PickFromFirst(std::initializer_list<const std::vector<BattleUnit*>*> groups)
{
    // The order of the groups is the order of preference, and chance decides only within a group.
    // Null when all of them are empty.
    for (const auto* group : groups) {
        if (!group->empty())
            return Random::Pick(*group)->shared_from_this();
    }
    return nullptr;
}

// One side at the opening of a fight, without its assassins.
struct Ranks {
    // `unpaired` starts as a copy of `melee` and shrinks as units get opponents. `melee` stays
    // whole, so leaders can still be sent at enemies who are already paired.
    explicit Ranks(const UnitList& units)
    {
        for (const UnitPtr& unit : units) {
            if (!unit->IsAssassinator())
                (unit->IsRemote() ? ranged : melee).push_back(unit);
        }
        unpaired = melee;
    }

    UnitList ranged;
    UnitList melee;
    UnitList unpaired;
};

// Heroes and bosses belong in the front line even where it is full.
void PairLeaders(UnitList& unpaired, const UnitList& enemyMelee)
{
    // Runs backwards because erasing shifts only the units behind `i`, which have been seen. With
    // no enemy melee the leaders stay in the list and may be sent at the ranged units instead.
    for (std::size_t i = unpaired.size(); i-- > 0 && !enemyMelee.empty();) {
        if (const UnitPtr unit = unpaired[i]; unit->IsHero() || unit->IsBoss()) {
            unit->SetAttackTarget(Random::Pick(enemyMelee));
            std::erase(unpaired, unit);
        }
    }
}

// If the enemy has no ranged units either, the leftovers get no target here.
void SendAtRanged(const UnitList& unpaired, const UnitList& enemyRanged, const char* logText)
{
    if (unpaired.empty() || enemyRanged.empty())
        return;
    Log::Debug(logText + ToText(unpaired.size()));
    BattleMgr::AverageToTarget(unpaired, enemyRanged, false);
}

// The middle of the larger of the melee and the ranged group.
Vec2 CentreOfMainBody(const UnitList& units)
{
    struct Group {
        Vec2 sum;
        float count = 0;
    } melee, ranged;
    for (const UnitPtr& unit : units) {
        if (unit->IsAlive()) {
            Group& group = unit->IsRemote() ? ranged : melee;
            group.sum += unit->Position();
            group.count++;
        }
    }
    // A tie goes to the melee group. If nobody is alive the count is zero, and the check below
    // avoids dividing by it.
    const Group& larger = ranged.count > melee.count ? ranged : melee;
    return larger.count > 0 ? larger.sum / larger.count : Vec2{};
}

// Each candidate is scored against part of the army, so the work grows with the product of both.
// An army of 200 gives 200 candidates, one of 201 only five: the centre and a point one unit away
// on each side of it.
std::vector<Vec2> AimCandidates(const UnitList& units)
{
    if (units.size() > kMostAimCandidates) {
        const Vec2 centre = CentreOfMainBody(units);
        return {centre, centre + Vec2{1, 0}, centre - Vec2{1, 0}, centre + Vec2{0, 1}, centre - Vec2{0, 1}};
    }
    std::vector<Vec2> points;
    std::ranges::transform(units, std::back_inserter(points), &BattleUnit::Position);
    return points;
}

} // namespace

// The order matters: pairing first takes whoever can be matched, leaders then join the enemy's
// front line, and the rest go for the ranged units. Pairing leaves at most one side with
// leftovers, so of each two calls that follow it at most one has anything to do. Assassins get no
// target here.
void BattleMgr::Fight()
{
    Ranks mine(myBattleUnits);
    Ranks theirs(otherBattleUnits);
    for (const Ranks* side : {&mine, &theirs}) {
        for (const UnitPtr& unit : side->ranged)
            unit->SetAttackTarget(FindOneTargetForUnit(*unit, Side(!unit->isPlayer)));
    }
    AverageNearToNearTarget(mine.unpaired, theirs.unpaired, kOpeningAttackersPerUnit);
    PairLeaders(mine.unpaired, theirs.melee);
    PairLeaders(theirs.unpaired, mine.melee);
    SendAtRanged(mine.unpaired, theirs.ranged, "我的 近战剩余 ");
    SendAtRanged(theirs.unpaired, mine.ranged, "敌人 近战剩余 ");
}

void BattleMgr::AverageNearToNearTarget(UnitList& a, UnitList& b, int maxCount)
{
    // A `maxCount` of zero must stop here, or the shorter list would be cleared below with nobody
    // paired.
    if (a.empty() || b.empty() || maxCount == 0)
        return;
    UnitList& shorter = a.size() < b.size() ? a : b;
    UnitList& longer = a.size() < b.size() ? b : a;
    // With 3 against 10 and a `maxCount` of 2 this is min(10, 6) = 6. Units 0 to 5 of the longer
    // list take opponents 0, 1, 2, 0, 1, 2, and four units remain.
    const auto paired = std::min(std::ssize(longer), maxCount * std::ssize(shorter));
    for (int i = 0; i < paired; i++) {
        const UnitPtr& opponent = shorter[i % shorter.size()];
        longer[i]->SetAttackTarget(opponent);
        // An opponent strikes back at the first who was sent at it, and keeps any target it had
        // before.
        if (!opponent->AttackTarget())
            opponent->SetAttackTarget(longer[i]);
    }
    // The whole shorter list is paired by now, since `paired` is at least its length.
    shorter.clear();
    longer.erase(longer.begin(), longer.begin() + paired);
}

void BattleMgr::AverageToTarget(const UnitList& units, const UnitList& targets, bool isReversed)
{
    // Targets are dealt out in turn: five units on three targets get 0, 1, 2, 0, 1, or reversed 2,
    // 1, 0, 2, 1. The check for an empty list also keeps the remainder below from dividing by
    // zero.
    for (std::size_t i = 0; i < units.size() && !targets.empty(); i++) {
        const std::size_t turn = i % targets.size();
        units[i]->SetAttackTarget(targets[isReversed ? targets.size() - 1 - turn : turn]);
    }
}

void BattleMgr::FindingAttackTarget(const UnitList& first, const UnitList& second)
{
    const auto assignTargets = [this](const UnitList& units, const UnitList& enemies) {
        // Ranged units draw random numbers as they choose, so the direction of this loop and the
        // order of the two calls below affect how a fight runs from the same seed.
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
            if ((*unit)->IsNeedFindTarget())
                (*unit)->SetAttackTarget(FindOneTargetForUnit(**unit, enemies));
        }
    };
    assignTargets(first, second);
    assignTargets(second, first);
    Game::audioMgr->CheckPauseBattleMelee();
}

UnitPtr BattleMgr::FindOneTargetForUnit(const BattleUnit& unit, const UnitList& enemies)
{
    if (unit.IsRemote())
        return FindRemoteUnitTarget(unit, enemies);
    // Melee units get no target while the gate stands. The ranged search checks the gate itself,
    // because shooters may still fire then.
    return IsDoorBroken() ? FindNearestTargetForUnit(unit, enemies) : nullptr;
}

UnitPtr BattleMgr::FindNearestTargetForUnit(const BattleUnit& unit, const UnitList& candidates)
{
    const Vec2 here = unit.Position();
    const UnitPtr* nearest = nullptr;
    float nearestSqrDistance = std::numeric_limits<float>::max();
    for (const UnitPtr& candidate : candidates) {
        if (!candidate->IsAlive())
            continue;
        // Strictly nearer, so of two equally near units the earlier in the list wins. Null when no
        // candidate is alive.
        if (const float sqrDistance = SqrDistance(*candidate, here); sqrDistance < nearestSqrDistance) {
            nearest = &candidate;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest != nullptr ? *nearest : nullptr;
}

UnitPtr BattleMgr::FindRemoteUnitTarget(const BattleUnit& unit, const UnitList& candidates)
{
    const auto [melee, ranged] = Sighting(unit, candidates);
    // While the gate stands a shooter takes only what it can reach from where it is, melee first,
    // and otherwise gets null.
    if (!IsDoorBroken())
        return PickFromFirst({&melee.inRange, &ranged.inRange});
    // Without living melee enemies it settles for any ranged one, however far. The close group
    // matters here only to a shooter whose reach is below 0.6.
    if (melee.all.empty())
        return PickFromFirst({&ranged.inRange, &ranged.close, &ranged.all});
    // Ranged enemies farther than 0.6 are ignored while melee enemies live: one at distance 1 is
    // passed over for a melee unit at distance 9, but one at 0.5 goes before a melee unit at 0.3.
    return PickFromFirst({&ranged.close, &melee.close, &melee.all});
}

UnitPtr BattleMgr::FindAssassinAttackTarget(const BattleUnit& assassin)
{
    UnitList& enemies = Side(!assassin.isPlayer);
    // Longest reach first, and among equal reach the farthest from the assassin first. This
    // reorders the side's own list, so it must not run while that list is being iterated.
    std::ranges::stable_sort(enemies, std::greater(), [here = assassin.Position()](const UnitPtr& enemy) {
        return std::pair(enemy->cfg->attDistance, SqrDistance(*enemy, here));
    });
    // The upper bound of `Between` is excluded, hence the + 1. Two assassins facing ten enemies
    // choose among the first 2 to 5 of them.
    const int wanted = GetAssassinCount(Side(assassin.isPlayer)) + Random::Between(0, kMostSpareVictims + 1);
    const int count = std::min(wanted, static_cast<int>(enemies.size()));
    return count > 0 ? enemies[Random::Between(0, count)] : nullptr;
}

int BattleMgr::GetAssassinCount(const UnitList& units)
{
    return static_cast<int>(std::ranges::count_if(units, &BattleUnit::IsAssassinator));
}

void BattleMgr::SortAsDistanceToPosition(UnitList& units, Vec2 position)
{
    // Stores each distance in the unit, so that the sort need not work it out again at each
    // comparison. Any earlier `sortPriority` is lost.
    for (const UnitPtr& unit : units)
        unit->sortPriority = SqrDistance(*unit, position);
    std::ranges::stable_sort(units, {}, &BattleUnit::sortPriority);
}

UnitList BattleMgr::FindNearestTargetsForUnit(const BattleUnit& unit, int count, bool isSameSide,
                                              const UnitFilter& filter) const
{
    UnitList found;
    // The comparison picks the list for both sides: an enemy unit looking for its opponents gives
    // false == false, which is true and so the player's side.
    for (const UnitPtr& other : Side(unit.isPlayer == isSameSide)) {
        if (other->IsAlive() && other.get() != &unit && (!filter || filter(*other)))
            found.push_back(other);
    }
    // Only a surplus is sorted and cut. With `count` units or fewer the result keeps the order of
    // the side's list, so callers cannot rely on the nearest coming first.
    if (std::ssize(found) > count) {
        SortAsDistanceToPosition(found, unit.Position());
        found.resize(std::max(count, 0));
    }
    return found;
}

UnitList BattleMgr::FindAllTargetsInDistanceForUnit(const BattleUnit& unit, float distance, bool isSameSide,
                                                    UnitList found) const
{
    return FindAllTargetsInDistanceForPosition(unit.Position(), distance, &unit, isSameSide, std::move(found));
}

UnitList BattleMgr::FindAllTargetsInDistanceForPosition(Vec2 position, float distance, const BattleUnit* unit,
                                                        bool isSameSide, UnitList found) const
{
    const bool isPlayer = unit == nullptr || unit->isPlayer;
    found = FindAllTargetsInDistanceForPosition(position, isPlayer, distance, isSameSide, std::move(found));
    // A unit is at distance zero from itself and would otherwise be found among its own side. A
    // null `unit` matches nobody.
    if (isSameSide)
        std::erase_if(found, [unit](const UnitPtr& other) { return other.get() == unit; });
    return found;
}

UnitList BattleMgr::FindAllTargetsInDistanceForPosition(Vec2 position, bool isPlayer, float distance, bool isSameSide,
                                                        UnitList found) const
{
    // A unit exactly at `distance` still counts as found.
    const auto isMissed = [&](const UnitPtr& unit) {
        return !unit->IsAlive() || SqrDistance(*unit, position) > distance * distance;
    };
    // The given list is filtered before the side's units are added, and nothing removes
    // duplicates: a unit that is in both appears twice.
    std::erase_if(found, isMissed);
    std::ranges::remove_copy_if(Side(isPlayer == isSameSide), std::back_inserter(found), isMissed);
    return found;
}

Vec2 BattleMgr::GetMaxDistanceUnitPosition(const BattleUnit& unit) const
{
    const Vec2 here = unit.Position();
    const UnitList& enemies = Side(!unit.isPlayer);
    // With no enemies the answer is the unit's own position.
    const auto farthest =
        std::ranges::max_element(enemies, {}, [here](const UnitPtr& enemy) { return SqrDistance(*enemy, here); });
    return farthest == enemies.end() ? here : (*farthest)->Position();
}

// Candidates are where units stand now, or points around the centre of a large army, while the
// score counts where units are predicted to be. The candidate with the most predictions within the
// radius wins, the earliest on a tie. An empty side gives a default `Vec2`.
Vec2 BattleMgr::GetSkillAutoReleasePosition(const BattleUnit& unit, bool isSameSide) const
{
    const UnitList& units = Side(unit.isPlayer == isSameSide);
    std::vector<Vec2> predicted;
    predicted.reserve(units.size());
    for (const UnitPtr& other : units)
        predicted.push_back(other->GetPridictedFuturePositon(kAimAheadSeconds));
    // So that each candidate need only look at a strip of the field.
    std::ranges::sort(predicted, {}, &Vec2::x);

    Vec2 best;
    // Below zero, so that the first candidate is taken even if no prediction falls near it.
    std::ptrdiff_t bestScore = -1;
    for (const Vec2 candidate : AimCandidates(units)) {
        const auto first = std::ranges::lower_bound(predicted, candidate.x - kAimReach, {}, &Vec2::x);
        const auto last = std::ranges::upper_bound(predicted, candidate.x + kAimReach, {}, &Vec2::x);
        // The number of points in the strip is the most this candidate could score, so one that
        // cannot beat the best is dropped without measuring distances.
        if (last - first <= bestScore)
            continue;
        const auto score = std::count_if(
            first, last, [candidate](Vec2 point) { return (point - candidate).SqrLength() < kAimSqrRadius; });
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

bool BattleMgr::IsValidSkillPosition(Vec2 position) const
{
    const Vec2 mine = playerPlatform->node->Position();
    const Vec2 theirs = otherPlatform->node->Position();
    // A rectangle of no size at one island, stretched to take in the other, so it works whichever
    // lies further left or lower. For islands at (0, 0) and (10, 0) the limits become -3 to 13
    // across and -2.4 to 2.4 up.
    const Rect centres = Rect{mine, {}}.Including(theirs);
    const Vec2 low = centres.min - kCastZoneMargin;
    const Vec2 high = centres.Max() + kCastZoneMargin;
    if (position.x < low.x || position.x > high.x || position.y < low.y || position.y > high.y)
        return false;
    // Inside the box a point must also be near an island or the midpoint, which rules out the open
    // stretches between them.
    return (position - mine).SqrLength() < kCastZoneIslandSqrRadius ||
           (position - theirs).SqrLength() < kCastZoneIslandSqrRadius ||
           (position - Midpoint()).SqrLength() < kCastZoneBridgeSqrRadius;
}

void BattleMgr::BoxFinalAttack(UnitList& enemies)
{
    // Waits until one of the two lists is empty. After the boxes have joined, `boxBattleUnits` is
    // empty and further calls end here.
    if (boxBattleUnits.empty() || (!enemies.empty() && !myBattleUnits.empty()))
        return;
    float attack = 0;
    for (const UnitPtr& unit : myBattleUnits)
        attack += unit->getAttack();
    // The member is emptied before the loop, so each box joins only once. Attacks of 10, 20 and 30
    // add up to 60 and give every box a maximum health of 180, not a share of it.
    for (const UnitPtr& box : std::exchange(boxBattleUnits, {})) {
        // With nobody left to open it, it keeps its own health.
        if (attack > 0)
            box->SetMaxHp(kBlowsToBreakABox * attack);
        enemies.push_back(box);
    }
}
