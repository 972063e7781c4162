#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/Dir.h"
#include "game/rules/PropType.h"

#include <string>
#include <string_view>
#include <vector>

class Component;
class SkewedImage;
struct ChipData;
struct PlatformData;
struct StageGroupCfg;

// Reads the lists that tables and saves keep as text, and holds small helpers that many screens share.
class Tools {
public:
    // Far beyond any army, but a damaged save cannot fill the memory.
    static constexpr int kMaxUnitsOfAPiece = 10000;

    // These read "id-count;id-count". A piece of another form is logged and skipped.
    // Each id as often as its count says.
    static std::vector<int> ParseBattleUnitIds(std::string_view text);
    // For a building, the count is the index of its stand point.
    static std::vector<SoliderData> ParseBuildingUnits(std::string_view text);
    static std::vector<ChipData> ParseChipDatas(std::string_view text);
    // The garrison of a stage's row, as counts by id.
    static OrderedMap<int, int> ParseStageUnitIds(int stageId);

    // The islands of a map string, with the bridges that the player's record has saved (map/MapString.cpp). An item
    // that cannot be read is logged and skipped.
    static std::vector<PlatformData> ParsePlatforms(const StageGroupCfg& group);
    static std::optional<PlatformData> ParsePlatform(std::string_view item);
    // The same as the map string writes it, without the player's record: the bridges are those written.
    static std::optional<PlatformData> ParseMapItem(std::string_view item);

    // Battle units as counts by id.
    template <class Units>
    static OrderedMap<int, int> ToSummarySoliders(const Units& units)
    {
        OrderedMap<int, int> counts;
        for (const auto& unit : units)
            counts.GetOrAdd(unit->id)++;
        return counts;
    }

    // Shows a RewardItem for each reward, and hides the rest.
    template <class Item>
    static void BindToData(const std::vector<Ref<Item>>& items, const std::vector<RewardInfo>& rewards,
                           bool isShowEffect)
    {
        for (size_t i = 0; i < items.size(); i++) {
            items[i]->node->SetActive(i < rewards.size());
            if (i < rewards.size())
                items[i]->InitRewardItem(rewards[i], isShowEffect);
        }
    }

    // Shows a SoldiersIconItem for each kind that had losses, and hides the rest.
    template <class Item>
    static void BindToData(const std::vector<Ref<Item>>& items, const std::vector<SoliderData>& losses)
    {
        for (size_t i = 0; i < items.size(); i++) {
            const bool isShown = i < losses.size() && losses[i].count > 0;
            items[i]->node->SetActive(isShown);
            if (isShown) {
                items[i]->InitSoldiersIconItem(losses[i].id);
                items[i]->SetText("-" + std::to_string(losses[i].count));
            }
        }
    }

    static Dir Inversed(Dir dir);

    // An island's stand points, in the world.
    static Vec2 GetPlatformPosition(const Component& island, Vec2 offset);
    static Vec2 GetOneRandomPlatformPosition(const Component& island);
    static Vec2 GetPlatformPositionByIndex(const Component& island, int index);
    static Vec2 GetPlatformCenterPosition(const Component& island);

    // Runs the action on a later update, by the clock that is the default now: in a fight, the battle's.
    static Tween DelayTime(Owner owner, float seconds, Action action);
    // For an action that captures nothing that can die.
    static Tween DelayTime(float seconds, Action action) { return DelayTime(RunOwner(), seconds, std::move(action)); }

    static Tween TweenSkewX(Ref<SkewedImage> image, float to, float seconds);
    static void TweenSkewX() {}

    // A shuffled copy.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list)
    {
        std::vector<T> shuffled;
        for (const T& entry : list)
            shuffled.insert(shuffled.begin() + Random::Between(0, static_cast<int>(shuffled.size()) + 1), entry);
        return shuffled;
    }
};
