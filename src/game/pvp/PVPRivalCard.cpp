/*
 * Writes the common part of a ladder row into widgets that the caller lends it, taking the
 * player's face and name from Global and a rival's from the row.
 */
#include "game/pvp/PVPRivalCard.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ResMgr.h"
#include "game/pvp/PVPRankData.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalScreens.h"

void PVPRivalCard::Show(const PVPRankData& row) const
{
    if (row.isPlayerSelf)
        Global::SetPlayerAvatar(face);
    else
        Global::SetUserPhoto(face, row.avatar);
    // Non-breaking spaces keep a name of several words from being wrapped between them.
    name->SetText(ReplaceAll(row.isPlayerSelf ? Global::GetPlayerName() : row.name, " ", Global::no_breaking_space));
    trophies->SetText(ToText(row.trophyCount));
    army->SetText(Format("{0}/{1}", row.soldiersCount, row.soldiersLimitCount));
    if (armyIcon)
        armyIcon->SetSprite(ResMgr::LoadSprite(row.isPlayerSelf ? "UI/Menu/population" : "UI/Menu/rivalPopulation"));
}
