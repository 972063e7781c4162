/*
 * Starts a guide at the one moment its trigger is set to, or whenever code calls CheckAndTrigger.
 */
#include "game/guide/TriggerBase.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "game/guide/GuideMgr.h"

void TriggerBase::Bind(Binder& bind)
{
    BIND_FIELDS(triggerType, cfg, isOnce);
}

void TriggerBase::CheckAt(TriggerType moment)
{
    if (triggerType == moment)
        CheckAndTrigger();
}

bool TriggerBase::CheckAndTrigger()
{
    if (!cfg) {
        Log::Error("引导配置为空");
        return false;
    }
    // StartGuide stands last because it is the step that acts; a refusal by it also skips
    // OnGuideStarted.
    if ((isOnce && GuideMgr::IsDone(GetKey())) || GuideMgr::IsOnGuide() || !IsShowGuide() ||
        !GuideMgr::StartGuide(GetKey(), cfg))
        return false;
    OnGuideStarted();
    return true;
}
