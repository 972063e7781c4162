#pragma once

#include <string>
#include <vector>

// Reports the game's one achievement, an army of twenty soldiers, and remembers once the report was taken.
class AchievementMgr {
public:
    static void Init();
    static bool IsLocked(const std::string& id);
    static void Unlock(const std::string& id);
    static void OnSoldiersChange(int soldierCount);
    // Counts the achievement as unlocked for this run, without a report.
    static void Save(const std::string& id);

private:
    static inline std::vector<std::string> unlockedList;
    static const class StaticReset reset;
};
