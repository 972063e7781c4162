#include "game/castle/LevelStar.h"

#include "engine/core/Strings.h"
#include "game/castle/Castle.h"
#include "game/castle/Level.h"
#include "game/config/Rows.h"

namespace castle {

LevelStar::LevelStar(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, '-');
    type = static_cast<StarType>(ParseInt(pieces[0]).value());
    if (pieces.size() > 1)
        time = lvCount = beOccupiedCount = ParseInt(pieces[1]).value();
    if (pieces.size() > 2)
        lv = ParseInt(pieces[2]).value();
}

std::vector<LevelStar> LevelStar::FromCfg(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, ';');
    return {LevelStar(pieces.at(0)), LevelStar(pieces.at(1)), LevelStar(pieces.at(2))};
}

std::string LevelStar::GetDescription() const
{
    switch (type) {
    case StarType::LimitedTime:
        return Format("Complete mission in {0} s", time);
    case StarType::OccupyAll:
        return "Capture all castles";
    case StarType::Level:
        return Format(lv == Castle::MaxLevel ? "Obtain {0} {1}-level castles"
                                             : "Obtain {0} castles of the {1} level and above",
                      lvCount, lv);
    case StarType::BeOccupied:
        return Format("Your barracks can be occupied by the enemy no more than {0} times", beOccupiedCount);
    }
    return "";
}

bool LevelStar::IsComplete(const Level& level) const
{
    switch (type) {
    case StarType::LimitedTime:
        return level.cfg->time - level.leftTime < time;
    case StarType::OccupyAll:
        return level.IsAllMyCastle();
    case StarType::Level:
        return level.GetMyCastleCount(lv) >= lvCount;
    case StarType::BeOccupied:
        return beOccupiedCount >= level.beOccupiedCount;
    }
    return false;
}

} // namespace castle
