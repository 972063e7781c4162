/*
 * Frame time gathers in totalTime, and each second taken out of it lowers countDown, runs the
 * callbacks and rewrites the text.
 */
#include "game/ui/behaviours/BhvCountDown.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/frame/Utils.h"

REGISTER_COMPONENT(BhvCountDown);

void BhvCountDown::Bind(Binder& bind)
{
    BIND_FIELDS(textTime, textMeshTime, prefix, isManualUpdate);
}

void BhvCountDown::Init(std::int64_t seconds, std::string endDesc)
{
    countDown = seconds;
    strEndDesc = std::move(endDesc);
    if (IsDone())
        Show(strEndDesc);
    else
        ResetTimeDesc();
}

void BhvCountDown::Update()
{
    if (!isManualUpdate)
        Tick(Time::Delta());
}

void BhvCountDown::Tick(float dt)
{
    if (IsDone())
        return;
    totalTime += dt;
    if (totalTime < 1)
        return;
    --countDown;
    // Subtracting one, not clearing, keeps the remainder: 1.02 leaves 0.02 towards the next
    // second, and after a long frame 2.5 leaves 1.5, which the next tick counts.
    totalTime -= 1;
    perSecondCallback();
    // Runs once for a countdown, since from the next tick on the check at the top returns early.
    if (IsDone())
        countDownFinish();
    ResetTimeDesc();
}

void BhvCountDown::ResetTimeDesc()
{
    Show(countDown < 0 ? strEndDesc : prefix + Utils::FormatTime(countDown, false));
}

void BhvCountDown::Show(const std::string& text)
{
    (textTime ? textTime : textMeshTime)->SetText(text);
}
