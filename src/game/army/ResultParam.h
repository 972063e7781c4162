#pragma once

#include "engine/core/Callback.h"
#include "game/rules/PropType.h"

#include <vector>

// The outcome of a fight, as the result page shows and pays it.
struct ResultParam {
    int stageId = 0;
    bool isWin = false;
    bool isFlee = false;
    Action onClose;
    std::vector<RewardInfo> rewardInfos;
    bool isPassStageGroup = false;
};
