#pragma once

#include "engine/core/OrderedMap.h"
#include "game/config/Rows.h"

class DynamicPacket;

// One table of the configuration file, by key and in the file's order. A row keeps its address for the whole run, also
// when the file is read again.
template <class Row>
class ConfigTable {
public:
    static ConfigTable& Instance();

    // Null when no row has the key.
    const Row* GetDataByID(int key) const { return mDict.Find(key); }
    // The season pass is keyed by level.
    const Row* GetDataBylevel(int level) const { return mDict.Find(level); }
    int GetDataCount() const { return mDict.Count(); }

    // Only the makers' tools and tests change rows.
    OrderedMap<int, Row>& Dict() { return mDict; }

    // Adds the rows of one block, replacing those with the same keys.
    void Deserialize(DynamicPacket& packet);
    std::string ToJson() const;

private:
    OrderedMap<int, Row> mDict;
};

using OcupyStageCfgMgr = ConfigTable<OcupyStageCfg>;
using OcupyChapterRewardsCfgMgr = ConfigTable<OcupyChapterRewardsCfg>;
using SoldiersCfgMgr = ConfigTable<SoldiersCfg>;
using BuildingCfgMgr = ConfigTable<BuildingCfg>;
using StageCfgMgr = ConfigTable<StageCfg>;
using StageGroupCfgMgr = ConfigTable<StageGroupCfg>;
using BulletCfgMgr = ConfigTable<BulletCfg>;
using SkillCfgMgr = ConfigTable<SkillCfg>;
using PlatformSkinCfgMgr = ConfigTable<PlatformSkinCfg>;
using TokenRewardCfgMgr = ConfigTable<TokenRewardCfg>;
using TaskCfgMgr = ConfigTable<TaskCfg>;
using SoldiersInfoCfgMgr = ConfigTable<SoldiersInfoCfg>;
using RewardCfgMgr = ConfigTable<RewardCfg>;
