/*
 * Brings the icons of one burst together at two points. FlyStep1 holds the scattered icons until
 * showCount of them have come, then starts the second leg for all; FlyStep2 pools each arriving
 * cell and counts it. The count must be set before the first icon has scattered, and a shared_ptr
 * must own the object, since shared_from_this relies on it.
 */
#include "game/fx/FlyEffectHelper.h"

#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/fx/FlyEffectMgr.h"

namespace {

constexpr float kPauseSeconds = 0.5f;

void PlayCollectSound(int propType)
{
    if (propType == PropType::Gold)
        Game::audioMgr->PlaySound(SoundDefine::soundCollectGold);
    else if (propType == PropType::Wood)
        Game::audioMgr->PlaySound(SoundDefine::soundCollectWood);
    else if (propType == PropType::Diamond)
        Game::audioMgr->PlaySound(SoundDefine::soundCollectWoodDiamond);
}

} // namespace

FlyEffectHelper::FlyEffectHelper(int propType, Action onFirstArrival, Action onLastArrival)
    : _firstFlyFinish(std::move(onFirstArrival)), _flyFinish(std::move(onLastArrival)), _propType(propType)
{
    PlayCollectSound(propType);
}

void FlyEffectHelper::FlyStep1(Ref<FlyEffectCell> cell)
{
    _effectCells.push_back(cell);
    _totalFinishCount = 0;
    if (std::ssize(_effectCells) != showCount)
        return;
    for (const Ref<FlyEffectCell>& scattered : _effectCells)
        scattered->ContinueFly(kPauseSeconds, std::bind_front(&FlyEffectHelper::FlyStep2, shared_from_this()));
}

void FlyEffectHelper::FlyStep2(Ref<FlyEffectCell> cell)
{
    FlyEffectMgr::Instance()->RecoverEffectCell(cell);
    // Of ten icons, the first to arrive shakes the top bar's icon and runs the first callback, and
    // the tenth runs the last one. With a showCount of 1 both run on the same arrival, in that
    // order.
    if (++_totalFinishCount == 1) {
        Game::msgCenter->PostMessage(MsgEventDefine::MsgShakeHomeTopBarIcon, {_propType});
        _firstFlyFinish();
    }
    if (_totalFinishCount == showCount)
        _flyFinish();
}
