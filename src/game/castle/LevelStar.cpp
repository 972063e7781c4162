#include "game/castle/LevelStar.h"

#include "engine/core/Strings.h"
#include "game/castle/Castle.h"
#include "game/castle/Level.h"
#include "game/config/Rows.h"
#include "game/frame/Localization.h"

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
        return Localization::Format("castle_star_time", time);
    case StarType::OccupyAll:
        return Localization::Get("castle_star_all");
    case StarType::Level:
        return Localization::Format(lv == Castle::MaxLevel ? "castle_star_topLevel" : "castle_star_level", lvCount, lv);
    case StarType::BeOccupied:
        return Localization::Format("castle_star_occupied", beOccupiedCount);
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
