#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/pvp/PVPRankData.h"

#include <vector>

class Platform;
class Sprite;

// Fights a challenge: an ordinary battle, on an arena of two islands that takes the place of the campaign's map.
class PvPMgr : public Object {
public:
    void Init();
    // `onResult` hears whether the player won, when the result page closes.
    void StartFight(const PVPRankData& mine, const PVPRankData& other, Callback<bool> onResult);
    // Takes the arena down, and undoes what a fight has switched on.
    void ClearFight();

    // What the arena's islands and bridges are drawn with.
    static std::vector<Sprite> ArenaGrounds();

    const std::string& GetOtherName() const { return otherRankData.name; }
    void GetOtherPhoto(Callback<const Sprite&> onPhoto) const;

private:
    void BuildArena();
    void OnFightOver(bool isWin);

    Ref<Platform> myPlat;
    Ref<Platform> otherPlat;
    Callback<bool> onFightResult;
    PVPRankData myRankData;
    PVPRankData otherRankData;
    bool preIsMyHandSkillAutoRelease = false;
    bool preIsOtherHandSkillAutoRelease = false;
};
