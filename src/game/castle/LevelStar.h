#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace castle {

class Level;

// The condition for one of a level's three stars.
class LevelStar {
public:
    enum class StarType { LimitedTime = 1, OccupyAll, Level, BeOccupied };

    // "type-value-level", of which the last two may be left out. Throws an Error for a text of another form.
    explicit LevelStar(std::string_view text);
    // Three of those, parted by ';'.
    static std::vector<LevelStar> FromCfg(std::string_view text);

    std::string GetDescription() const;
    bool IsComplete(const Level& level) const;

private:
    StarType type = StarType::LimitedTime;
    int time = 1;
    int lvCount = 1;
    int lv = 2;
    int beOccupiedCount = 0;
};

} // namespace castle
