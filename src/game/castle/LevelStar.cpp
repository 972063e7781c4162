#include "game/castle/LevelStar.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/Level.h"
#include "game/config/Rows.h"

namespace castle {

namespace {

int NumberOf(const std::string& piece, std::string_view star)
{
    const std::optional<int> number = ParseInt(piece);
    if (!number)
        throw Error(Format("\"{0}\" is no star", star));
    return *number;
}

} // namespace

LevelStar::LevelStar(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, '-');
    type = static_cast<StarType>(NumberOf(pieces[0], text));
    if (pieces.size() > 1)
        time = lvCount = beOccupiedCount = NumberOf(pieces[1], text);
    if (pieces.size() > 2)
        lv = NumberOf(pieces[2], text);
}

std::vector<LevelStar> LevelStar::FromCfg(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, ';');
    if (pieces.size() < static_cast<std::size_t>(kStarsPerLevel))
        throw Error(Format("\"{0}\" is not three stars", text));
    return {LevelStar(pieces[0]), LevelStar(pieces[1]), LevelStar(pieces[2])};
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
