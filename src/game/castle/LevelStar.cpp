/*
 * Reads star conditions from the config text, describes them to the player and tests them against
 * a level. The type chooses which of the numbers count, and the others are ignored. Testing needs
 * a level whose Init has run, since the time limit is read through its cfg.
 */
#include "game/castle/LevelStar.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/Level.h"
#include "game/config/Rows.h"
#include "game/frame/Localization.h"

namespace castle {

namespace {

int NumberOf(const std::string& piece, std::string_view star)
{
    const std::optional<int> number = ParseInt(piece);
    // The error quotes the whole star, not just the piece that failed to parse.
    if (!number)
        throw Error(Format("\"{0}\" is no star", star));
    return *number;
}

} // namespace

LevelStar::LevelStar(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, '-');
    type = static_cast<StarType>(NumberOf(pieces[0], text));
    // One number fills all three fields, as only the type tells which is meant. "3-2-4" asks for
    // two own castles of level 4 or higher, while a bare "3" keeps the defaults: one castle of
    // level 2.
    if (pieces.size() > 1)
        time = lvCount = beOccupiedCount = NumberOf(pieces[1], text);
    if (pieces.size() > 2)
        lv = NumberOf(pieces[2], text);
}

std::vector<LevelStar> LevelStar::FromCfg(std::string_view text)
{
    const std::vector<std::string> pieces = Split(text, ';');
    // Pieces after the third are ignored.
    if (pieces.size() < static_cast<std::size_t>(kStarsPerLevel))
        throw Error(Format("\"{0}\" is not three stars", text));
    return {LevelStar(pieces[0]), LevelStar(pieces[1]), LevelStar(pieces[2])};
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
        // The time used must be strictly below the limit. With 120 seconds in cfg and a limit of
        // 60, 61 left passes (59 used) and 60 left does not.
        return level.cfg->time - level.leftTime < time;
    case StarType::OccupyAll:
        return level.IsAllMyCastle();
    case StarType::Level:
        return level.GetMyCastleCount(lv) >= lvCount;
    case StarType::BeOccupied:
        // A bare "4" leaves the limit at 0, so the player may not lose a single castle.
        return beOccupiedCount >= level.beOccupiedCount;
    }
    return false;
}

} // namespace castle
