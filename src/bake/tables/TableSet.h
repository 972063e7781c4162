/*
 * Keeps one map per row type in a tuple, so that the row type alone picks the table, for filling
 * as well as for lookup by key.
 */
#pragma once

#include "game/config/Rows.h"

#include <map>

namespace bake {

// All the game's tables as read from their sources, each row with the place where it stands.
class TableSet {
public:
    template <class Row>
    struct Entry {
        Row row;
        std::string file;
        int line = 0;
    };

    template <class Row>
    using Table = std::map<int, Entry<Row>>;

    template <class Row>
    Table<Row>& Of()
    {
        return std::get<Table<Row>>(tables);
    }

    template <class Row>
    const Table<Row>& Of() const
    {
        return std::get<Table<Row>>(tables);
    }

    // Gives null for a missing key. The pointer stays valid while other rows are added, as a
    // std::map does not move its entries.
    template <class Row>
    const Row* Find(int key) const
    {
        const auto found = Of<Row>().find(key);
        return found == Of<Row>().end() ? nullptr : &found->second.row;
    }

private:
    template <class... Rows>
    using Tables = std::tuple<Table<Rows>...>;

    // Each type may stand here only once, or std::get by type would not compile.
    Tables<OcupyStageCfg, OcupyChapterRewardsCfg, SoldiersCfg, BuildingCfg, StageCfg, StageGroupCfg, BulletCfg,
           SkillCfg, PlatformSkinCfg, TokenRewardCfg, TaskCfg, SoldiersInfoCfg, RewardCfg>
        tables;
};

} // namespace bake
