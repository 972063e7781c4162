#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Dir.h"
#include "game/rules/PropType.h"

#include <string_view>
#include <vector>

struct ChipData;

// Reads the lists that tables and saves keep as text, and holds small helpers that many screens share.
class Tools {
public:
    // These read "id-count;id-count". A piece of another form is logged and skipped.
    // Each id as often as its count says.
    static std::vector<int> ParseBattleUnitIds(std::string_view text);
    // For a building, the count is the index of its stand point.
    static std::vector<SoliderData> ParseBuildingUnits(std::string_view text);
    static std::vector<ChipData> ParseChipDatas(std::string_view text);
    // The garrison of a stage's row, as counts by id.
    static OrderedMap<int, int> ParseStageUnitIds(int stageId);

    // Battle units as counts by id.
    template <class Units>
    static OrderedMap<int, int> ToSummarySoliders(const Units& units)
    {
        OrderedMap<int, int> counts;
        for (const auto& unit : units)
            counts.GetOrAdd(unit->id)++;
        return counts;
    }

    static Dir Inversed(Dir dir);

    // Runs on the battle's clock when it is made during a fight, and never inside this call.
    static Tween DelayTime(Owner owner, float seconds, Action action)
    {
        return Tweens::Delay(owner, seconds, std::move(action));
    }

    // A shuffled copy.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list)
    {
        std::vector<T> shuffled;
        for (const T& entry : list)
            shuffled.insert(shuffled.begin() + Random::Range(0, static_cast<int>(shuffled.size()) + 1), entry);
        return shuffled;
    }
};
