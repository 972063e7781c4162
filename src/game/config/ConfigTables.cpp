/*
 * Holds the one instance of each table, fills it from a packet as a row count followed by the
 * rows, and writes it out as JSON under the rows' keys.
 */
#include "game/config/ConfigTables.h"

#include "device/JsonRecords.h"
#include "engine/core/Statics.h"
#include "game/config/DynamicPacket.h"

template <class Row>
ConfigTable<Row>& ConfigTable<Row>::Instance()
{
    static ConfigTable mInstance;
    static const StaticReset reset{Lifetime::Run, mInstance};
    return mInstance;
}

template <class Row>
void ConfigTable<Row>::Deserialize(DynamicPacket& packet)
{
    const int count = packet.ReadCount();
    for (int i = 0; i < count; i++) {
        Row row;
        row.Deserialize(packet);
        // Read before std::move hands the row over, since a moved-from row is not to be relied on.
        const int key = KeyOf(row);
        mDict.Set(key, std::move(row));
    }
}

template <class Row>
std::string ConfigTable<Row>::ToJson() const
{
    Json::Object rows;
    for (const auto& [key, row] : mDict)
        rows.emplace_back(std::to_string(key), ::ToJson(row));
    return Json(rows).Dump();
}

// The member bodies are seen only here, so a table for another row type needs its own line below,
// or it fails to link.
template class ConfigTable<OcupyStageCfg>;
template class ConfigTable<OcupyChapterRewardsCfg>;
template class ConfigTable<SoldiersCfg>;
template class ConfigTable<BuildingCfg>;
template class ConfigTable<StageCfg>;
template class ConfigTable<StageGroupCfg>;
template class ConfigTable<BulletCfg>;
template class ConfigTable<SkillCfg>;
template class ConfigTable<PlatformSkinCfg>;
template class ConfigTable<TokenRewardCfg>;
template class ConfigTable<TaskCfg>;
template class ConfigTable<SoldiersInfoCfg>;
template class ConfigTable<RewardCfg>;
