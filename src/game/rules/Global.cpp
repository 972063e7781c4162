/*
 * Performs the one-time setup behind Global and registers the shared mutable values for resetting.
 */
#include "game/rules/Global.h"

#include "engine/core/Statics.h"
#include "game/rules/GlobalScreens.h"
#include "game/rules/GlobalStandPoints.h"

namespace {

bool isInited = false;

// The flag is listed with the values so that Init does its work again after a reset. Left out, it
// would stay true and Init would return at once.
const StaticReset reset{Lifetime::Run,
                        Global::GameStatus,
                        Global::isInstantEmbattle,
                        Global::isMyHandSkillAutoRelease,
                        Global::isOtherHandSkillAutoRelease,
                        Global::isTouchBuildingUi,
                        Global::beforeFightDelayTime,
                        Global::showCelebrateTime,
                        Global::battleSpeedRatial,
                        Global::stageSpeedRatial,
                        Global::moveSpeedRatial,
                        Global::curPassStageGroup,
                        Global::warriorInBattleCount,
                        Global::warriorMeleeSoundLimitCount,
                        isInited};

} // namespace

void Global::Init()
{
    if (isInited)
        return;
    // Set before the loading starts, so a nested call returns immediately.
    isInited = true;
    detail::LoadPropIcons();
    detail::RankStandPoints();
}
