/*
 * Stages a challenge as a battle between two islands. StartFight clears what is left of an earlier
 * fight, switches on the fight's global flags, builds and garrisons the arena, and hands both
 * islands to the battle manager. The result returns through OnFightOver, which opens the result
 * page and passes the outcome on when that closes. ClearFight puts back the skill flags that Init
 * saved, so Init has to run before either of the others.
 */
#include "game/pvp/PvPMgr.h"

#include "game/army/ResultParam.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BulletManager.h"
#include "game/city/MainCityMgr.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/fx/EffectManager.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kArenaId = -1;
constexpr const char* kArenaMap = "0-1-1-0001-0|0|0|0;1-34-0-0010-0|0|0|0";
constexpr float kCameraY = 0.7637233f;
constexpr RewardInfo kReward{PropType::Wood, 100};

// The map takes bridges and gates from what the campaign knows of an island's stage id. The arena wants none of that.
Ref<Platform> SetUpIsland(int col, bool isPlayer)
{
    // The island must exist already, so CreatePlatforms comes first. The arena is a single row:
    // column 0 is the player's island and column 1 the rival's.
    const Ref<Platform> island = Game::islandMgr->GetPlatformByRowCol(0, col);
    PlatformData plain;
    plain.index = plain.col = col;
    plain.skinId = island->SkinId();
    plain.stageId = island->StageId();
    plain.bridges = isPlayer ? "0001" : "0010";
    plain.isPlayer = isPlayer;
    island->Init(plain);
    island->SetFlagColor(isPlayer);
    island->SetIsCanClickFlag(false);
    return island;
}

void Garrison(Platform& island, const PVPRankData& owner)
{
    // Adds one unit for each soldier counted: an entry {id 5, count 3} makes three calls, and a
    // count of 0 makes none. When no unit comes back, the loop goes on with the next. Only units
    // on the rival's island get the mark.
    for (const auto& [id, count] : owner.solidersDict) {
        for (int i = 0; i < count; ++i) {
            const UnitPtr unit = island.AddBattleUnit(id);
            if (unit && !island.IsPlayer())
                unit->MarkPvpEnemry();
        }
    }
}

} // namespace

void PvPMgr::Init()
{
    // Taken while no fight is on; during one, the values forced by StartFight would be saved as if
    // they were the player's own.
    preIsMyHandSkillAutoRelease = Global::isMyHandSkillAutoRelease;
    preIsOtherHandSkillAutoRelease = Global::isOtherHandSkillAutoRelease;
}

void PvPMgr::StartFight(const PVPRankData& mine, const PVPRankData& other, Callback<bool> onResult)
{
    // Kept as copies, since the rival's name and photo are asked for after this call has returned.
    myRankData = mine;
    otherRankData = other;
    onFightResult = std::move(onResult);

    // Must precede the three flags below, because it resets all of them and would undo the fight's
    // settings.
    ClearFight();
    Global::isInstantEmbattle = true;
    Global::isMyHandSkillAutoRelease = true;
    Global::isOtherHandSkillAutoRelease = true;

    // Sets myPlat and otherPlat, which the garrisons and the battle need.
    BuildArena();
    Game::sceneCameraControl->MoveToPosition(0, kCameraY, 0, nullptr, true);
    Game::sceneCameraControl->ScaleToNormal(0, nullptr, true);
    Garrison(*myPlat, myRankData);
    Garrison(*otherPlat, otherRankData);
    Game::battleMgr->StartFightBetween(
        myPlat, otherPlat, [self = Ref(this)](bool isWin) { self->OnFightOver(isWin); }, BattleType::PVP, false);
}

std::vector<Sprite> PvPMgr::ArenaGrounds()
{
    return IslandManager::GroundsOfMap(kArenaMap, true);
}

void PvPMgr::BuildArena()
{
    StageGroupCfg arena;
    arena.ID = kArenaId;
    // Two columns and one row match the positions that SetUpIsland looks up.
    arena.width = 2;
    arena.height = 1;
    arena.res = kArenaMap;

    IslandManager& map = *Game::islandMgr;
    Game::mainCityMgr->HideMainCityPlatform();
    map.Clear();
    map.SetIsShowPlatforms(true);
    map.CreatePlatforms(arena);
    myPlat = SetUpIsland(0, true);
    otherPlat = SetUpIsland(1, false);
    map.playerPlatform = myPlat;
}

void PvPMgr::OnFightOver(bool isWin)
{
    ResultParam result;
    result.isWin = isWin;
    result.rewardInfos = {kReward};
    result.onClose = [self = Ref(this), isWin] { self->onFightResult(isWin); };
    Game::uiMgr->ShowDialog(PageType::ResultPage, {result});
}

// Can also be called when no fight was started, as PVPPage does on closing: a map with another
// group id is left standing, and the flags just get their saved values again.
void PvPMgr::ClearFight()
{
    Game::battleMgr->Clear();
    BulletManager::Clear();
    EffectManager::Clear();
    // Left standing, its island would pass for the camp, and its survivors for the player's army.
    if (Game::islandMgr->StageGroupId() == kArenaId)
        Game::islandMgr->Clear();
    Global::GameStatus = GAMESTATUS::FREE;
    Global::isInstantEmbattle = false;
    Global::isMyHandSkillAutoRelease = preIsMyHandSkillAutoRelease;
    Global::isOtherHandSkillAutoRelease = preIsOtherHandSkillAutoRelease;
}

void PvPMgr::GetOtherPhoto(Callback<const Sprite&> onPhoto) const
{
    // The callback runs before this returns.
    onPhoto(ResMgr::GetAvatarSprite(otherRankData.avatar));
}
