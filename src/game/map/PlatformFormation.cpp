/*
 * Lines a garrison up toward one side of its island and runs the repeating show of a boss before
 * its ranks. Embattle leaves the buildings out and hands the rest to EmbattleAction, which orders
 * them by reach and role, asks Global for as many points as it needs and sends each unit to one. A
 * shared countdown tells when the last has arrived. ShowBossView takes the same path and starts
 * PlayBossShow from that signal.
 */
#include "engine/core/Random.h"
#include "game/battle/BattleUnit.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalStandPoints.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsSideways(Dir side)
{
    return side == Dir::Left || side == Dir::Right;
}

bool IsChampion(const BattleUnit& unit)
{
    return unit.IsBoss() || unit.IsEliteMonster();
}

// The shortest reach stands in front, and assassins at the very back.
void SortByReach(UnitList& units, Vec2 gate)
{
    static constexpr float kAssassinsReach = 1000;
    // Equal reach is settled by ID, which keeps a kind together, then by distance to the gate, so
    // the nearest of a kind comes first. Squared lengths sort the same way as lengths.
    std::ranges::stable_sort(units, {}, [gate](const UnitPtr& unit) {
        return std::tuple(unit->IsAssassinator() ? kAssassinsReach : unit->cfg->attDistance, unit->cfg->ID,
                          (unit->Position() - gate).SqrLength());
    });
}

// Moves the leaders of one kind to the front, in the reverse of their order, and gives their number.
int BringLeadersForward(UnitList& units, bool ranged)
{
    // Stable, so the leaders keep the order SortByReach gave them until the reversal below puts
    // the longest reach first. The returned range starts at the first unit not picked, so its
    // offset is the count.
    const auto rest = std::ranges::stable_partition(units, [ranged](const UnitPtr& unit) {
        return (unit->IsHero() || IsChampion(*unit)) && unit->IsRemote() == ranged;
    });
    std::reverse(units.begin(), rest.begin());
    return static_cast<int>(rest.begin() - units.begin());
}

// More units than points share them, from the last point back, and then forth again.
Vec2 PointFor(std::size_t unit, const std::vector<Vec2>& points)
{
    // With 3 points, units 0 to 5 take points 0, 1, 2, 2, 1, 0, and unit 6 starts over at 0. There
    // must be at least one point, or this divides by zero.
    const std::size_t place = unit % (2 * points.size());
    return points[place < points.size() ? place : 2 * points.size() - 1 - place];
}

} // namespace

void Platform::Embattle(Dir side, Action onFinish, bool isBossShow)
{
    StopAllActions();
    UnitList walkers = battleUnits;
    std::erase_if(walkers, [](const UnitPtr& unit) { return unit->IsBuilding(); });
    EmbattleAction(std::move(walkers), side, std::move(onFinish), isBossShow);
}

void Platform::EmbattleAction(UnitList units, Dir side, Action onFinish, bool isBossShow)
{
    if (units.empty()) {
        onFinish();
        return;
    }
    SortByReach(units, GetDoorPosition(side));
    // Melee goes first because the second call moves the ranged leaders ahead of it: the list ends
    // up as ranged leaders, melee leaders, then the rest by reach.
    const int meleeLeaders = BringLeadersForward(units, false);
    const int rangedLeaders = BringLeadersForward(units, true);
    const auto rule = isBossShow ? Global::GetBossPositions : Global::GetRankedPositions;
    const std::vector<Vec2> points = rule(side, static_cast<int>(units.size()), meleeLeaders, rangedLeaders);

    // Set to the full number before the first unit is sent, so a unit that arrives at once cannot
    // bring it to zero early.
    const auto underWay = std::make_shared<std::size_t>(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // In a boss show the champions face their own ranks.
        const bool facesLeft = (side == Dir::Left) != (isBossShow && IsSideways(side) && IsChampion(*units[i]));
        // Toward Left a common unit gets true; a champion in a boss show gets true != true, so
        // false, and looks back at the ranks.
        units[i]->TransferToPostion(Position() + PointFor(i, points), [=, unit = Ref(units[i].get())] {
            unit->SetFlipx(facesLeft);
            if (--*underWay == 0)
                onFinish();
        });
    }
}

void Platform::ShowBossView()
{
    if (battleUnits.empty())
        return;
    // Embattle sorts a copy, so front() is still the first unit of the garrison's own order.
    const auto startShow = [this] {
        if (const UnitPtr& first = battleUnits.front(); first->IsBoss())
            PlayBossShow(first.get(), first->Position());
    };
    Global::isInstantEmbattle = true;
    Embattle(AttackEntryDir, startShow, true);
    Global::isInstantEmbattle = false;
}

// The boss roars and its ranks answer; then it paces a step along them, and roars again.
void Platform::PlayBossShow(Ref<BattleUnit> boss, Vec2 start)
{
    const auto ranksPlay = [this](void (BattleUnit::*clip)()) {
        return [this, clip] {
            for (std::size_t i = 1; i < battleUnits.size(); ++i)
                (*battleUnits[i].*clip)();
        };
    };
    const auto pace = [this, boss, start] {
        // Each step is measured from start, which is handed on unchanged, so the boss does not
        // drift away however often the show repeats.
        const auto step = static_cast<float>(Random::Between(-1, 2));
        boss->GoToPosition(start + (IsSideways(AttackEntryDir) ? Vec2{0, step} : Vec2{step, 0}),
                           [island = Ref(this), boss, start] { island->PlayBossShow(boss, start); });
    };
    bossShowSeq = Tweens::Sequence(this)
                      .SetOwner(boss)
                      .ThenCall([boss] { boss->PlayBossShow(); })
                      .ThenWait(0.3f)
                      .ThenCall(ranksPlay(&BattleUnit::PlayBossShow))
                      .ThenWait(1)
                      .ThenCall([boss] { boss->PlayIdle(); })
                      .ThenWait(0.3f)
                      .ThenCall(ranksPlay(&BattleUnit::PlayIdle))
                      .ThenWait(3)
                      .OnDone(pace);
}
