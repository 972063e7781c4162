/*
 * Turns "id-count" lists into vectors and counts, and offers small helpers for directions, island
 * positions and tweens. The list readers all go through ParsePairs and differ in the pair type,
 * the log prefix and the limit on a count. The position helpers take a point from the ranked stand
 * points, so those must have been filled before, and add the island's own position.
 */
#include "game/rules/Tools.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/SkewedImage.h"
#include "game/config/ConfigTables.h"
#include "game/data/UserData.h"
#include "game/rules/GlobalStandPoints.h"

#include <climits>

namespace {

constexpr const char* kBadGarrison = "士兵数据错误! soldiers = ";

template <class Pair>
std::vector<Pair> ParsePairs(std::string_view text, const char* errorPrefix, int maxCount = INT_MAX)
{
    std::vector<Pair> pairs;
    // The map editor writes a list whose first slot is empty with a separator in front.
    if (text.starts_with(';'))
        text.remove_prefix(1);
    if (text.empty())
        return pairs;
    for (const std::string& piece : Split(text, ';')) {
        const std::vector<std::string> fields = Split(piece, '-');
        const std::optional<int> id = ParseInt(fields.front());
        const std::optional<int> count = ParseInt(fields.back());
        // A piece with a single field would pass as both id and count, hence the check for two. A
        // minus sign cannot get through, as it is the separator, so no count is negative. The log
        // shows the whole list, not just the bad piece.
        if (fields.size() == 2 && id && count && *count <= maxCount)
            pairs.push_back({*id, *count});
        else
            Log::Error(errorPrefix + std::string(text));
    }
    return pairs;
}

std::vector<SoliderData> ParseGarrison(std::string_view text)
{
    // The limit holds for each piece, not for the sum: a count of 10000 is kept and 10001 is
    // skipped.
    return ParsePairs<SoliderData>(text, kBadGarrison, Tools::kMaxUnitsOfAPiece);
}

} // namespace

std::vector<int> Tools::ParseBattleUnitIds(std::string_view text)
{
    std::vector<int> ids;
    // "3-2;5-1" becomes 3, 3, 5.
    for (const auto [id, count] : ParseGarrison(text))
        ids.insert(ids.end(), count, id);
    return ids;
}

std::vector<SoliderData> Tools::ParseBuildingUnits(std::string_view text)
{
    return ParsePairs<SoliderData>(text, "建筑数据错误! buildinds = ");
}

std::vector<ChipData> Tools::ParseChipDatas(std::string_view text)
{
    return ParsePairs<ChipData>(text, "碎片数据错误! chipInfo = ");
}

OrderedMap<int, int> Tools::ParseStageUnitIds(int stageId)
{
    OrderedMap<int, int> counts;
    if (const StageCfg* stage = StageCfgMgr::Instance().GetDataByID(stageId)) {
        // An id that appears twice is summed: "3-2;3-4" gives 6 for id 3. An unknown stage leaves
        // the map empty.
        for (const auto [id, count] : ParseGarrison(stage->soldiers))
            counts.GetOrAdd(id) += count;
    }
    return counts;
}

Dir Tools::Inversed(Dir dir)
{
    switch (dir) {
    case Dir::Up:
        return Dir::Down;
    case Dir::Down:
        return Dir::Up;
    case Dir::Left:
        return Dir::Right;
    case Dir::Right:
        return Dir::Left;
    default:
        return Dir::None;
    }
}

Vec2 Tools::GetPlatformPosition(const Component& island, Vec2 offset)
{
    return island.node->Position() + offset;
}

Vec2 Tools::GetOneRandomPlatformPosition(const Component& island)
{
    return GetPlatformPosition(island, Global::GetRandomPointInPlatform());
}

Vec2 Tools::GetPlatformPositionByIndex(const Component& island, int index)
{
    // Index 0 is the centre, and higher ones lie further out until the index wraps.
    return GetPlatformPosition(island, Global::GetPointInPlatfromByIndex(index));
}

Vec2 Tools::GetPlatformCenterPosition(const Component& island)
{
    return GetPlatformPosition(island, Global::GetCenterPointInPlatform());
}

Tween Tools::DelayTime(Owner owner, float seconds, Action action)
{
    return Tweens::Delay(owner, seconds, std::move(action));
}

Tween Tools::TweenSkewX(Ref<SkewedImage> image, float to, float seconds)
{
    return Tweens::Value(
        image, [image] { return image->SkewX(); }, [image](float skew) { image->SetSkewX(skew); }, to, seconds);
}
