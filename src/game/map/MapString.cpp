// Tools' readers of the map string: "index-skin-stage-bridges-walls" for each island, parted by ';'.

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/PlatformData.h"
#include "game/rules/Tools.h"

#include <algorithm>

namespace {

bool IsBridgesText(std::string_view text)
{
    // One digit for each side, in the order of Dir, since the text is later indexed by side.
    return text.size() == kSides.size() && text.find_first_not_of("012") == std::string_view::npos;
}

// Reads the first pieces into the fields; any after them are ignored.
template <class T, class Parse>
bool ReadInto(std::initializer_list<T*> fields, const std::vector<std::string>& pieces, Parse parse)
{
    std::size_t next = 0;
    for (T* field : fields) {
        // A missing or unreadable piece stops the reading, and the fields before it keep their new
        // values: "100-200" read into four gates sets two and returns false.
        const std::optional<T> value = next < pieces.size() ? parse(pieces[next++]) : std::nullopt;
        if (!value)
            return false;
        *field = *value;
    }
    return true;
}

void AddStageRow(PlatformData& island)
{
    // An island without a stage row keeps the values it came with, and an empty doorsHp leaves the
    // gates as they are.
    const StageCfg* stage = StageCfgMgr::Instance().GetDataByID(island.stageId);
    if (stage == nullptr)
        return;
    island.unlockType = stage->unlockType;
    island.stageType = stage->type;
    const auto gates = {&island.upDoorHp, &island.downDoorHp, &island.leftDoorHp, &island.rightDoorHp};
    if (!stage->doorsHp.empty() && !ReadInto(gates, Split(stage->doorsHp, '-'), ParseFloat))
        Log::Error(Format("stage {0}: the gates \"{1}\" cannot be read", island.stageId, stage->doorsHp));
}

} // namespace

std::optional<PlatformData> Tools::ParseMapItem(std::string_view item)
{
    constexpr std::size_t kBridgesField = 3;
    constexpr std::size_t kWallsField = 4;
    const std::vector<std::string> fields = Split(item, '-');
    PlatformData island;
    const auto walls = {&island.topWallId, &island.bottomWallId, &island.leftWallId, &island.rightWallId};
    // The count is checked first because the later tests index the fields. "7-2-1301-0110-1|0|0|2"
    // gives index 7, skin 2, stage 1301, bridges "0110", and walls 1, 0, 0 and 2 for top, bottom,
    // left and right.
    if (fields.size() <= kWallsField || !ReadInto({&island.index, &island.skinId, &island.stageId}, fields, ParseInt) ||
        !IsBridgesText(fields[kBridgesField]) || !ReadInto(walls, Split(fields[kWallsField], '|'), ParseInt))
        return std::nullopt;
    island.bridges = fields[kBridgesField];
    return island;
}

std::optional<PlatformData> Tools::ParsePlatform(std::string_view item)
{
    std::optional<PlatformData> island = ParseMapItem(item);
    if (!island)
        return std::nullopt;
    const std::string written = island->bridges;
    // Bridges saved for this stage take the place of the map's text. If they are malformed, the
    // map's own, which ParseMapItem has already checked, are put back.
    island->bridges = Game::user->GetStageBridgeInfo(island->stageId, written);
    if (!IsBridgesText(island->bridges)) {
        Log::Error(Format("stage group {0}: the saved bridges of stage {1} cannot be read", Game::user->StageGroup(),
                          island->stageId));
        island->bridges = written;
    }
    return island;
}

std::vector<PlatformData> Tools::ParsePlatforms(const StageGroupCfg& group)
{
    std::vector<PlatformData> islands;
    for (const std::string& item : Split(group.res, ';')) {
        std::optional<PlatformData> island = ParsePlatform(item);
        // When two items share an index, the first island stays and the later one is dropped. A
        // width of zero or less rejects the item before the division below.
        if (!island || group.width <= 0 || std::ranges::count(islands, island->index, &PlatformData::index) > 0) {
            Log::Error(Format("stage group {0}: the island \"{1}\" cannot be read", group.ID, item));
            continue;
        }
        AddStageRow(*island);
        // With a width of 3, index 7 lands in row 2, column 1.
        island->row = island->index / group.width;
        island->col = island->index % group.width;
        island->isPlayer = island->stageId == 0;
        islands.push_back(std::move(*island));
    }
    return islands;
}
