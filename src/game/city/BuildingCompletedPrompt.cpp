/*
 * Slides a banner down for the building at the front of the static queue, lets it stay, slides it
 * back up and moves on to the next entry. Other code adds a type to the queue and then calls Show.
 * An entry leaves the queue only once its banner has slid out, so the front is the building on
 * show or the one that waits. Update watches for open dialogs and sends the banner away or brings
 * it back.
 */
#include "game/city/BuildingCompletedPrompt.h"

#include "engine/core/Statics.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/Rows.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FrameAnimator.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BuildingCompletedPrompt);
const StaticReset BuildingCompletedPrompt::reset(Lifetime::Scene, queueBuildings);

namespace {

constexpr float kHiddenY = 200;
constexpr float kShownY = -10;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 2;

} // namespace

void BuildingCompletedPrompt::Bind(Binder& bind)
{
    BIND_REQUIRED(tranTop, imgIcon, textDesc1, textDesc2, effect);
}

void BuildingCompletedPrompt::Show()
{
    node->SetActive(true);
    // A size of one means that the new entry is the only one, so nothing is running. With more,
    // the sequence under way reaches the new entry through its OnDone, and starting here would cut
    // off the banner on show.
    if (queueBuildings.size() == 1)
        ShowBuildingInfo();
}

bool BuildingCompletedPrompt::IsDialogShown()
{
    return Game::uiMgr && Game::uiMgr->GetDialogShowCount() > 0;
}

void BuildingCompletedPrompt::Update()
{
    if (queueBuildings.empty())
        return;
    if (isHeld && !IsDialogShown()) {
        ShowBuildingInfo();
    } else if (!isHeld && !isLeaving && IsDialogShown()) {
        // The building on show is announced again once the dialogs are closed.
        isHeld = true;
        slide.Kill();
        effect->node->SetActive(false);
        slide = Tweens::ToLocalY(tranTop, kHiddenY, kSlideSeconds / 2).SetClock(TweenClock::Frame);
    }
}

void BuildingCompletedPrompt::ShowBuildingInfo()
{
    const BuildingType type = queueBuildings.front();
    node->MoveToEnd();
    effect->node->SetActive(false);
    tranTop->SetLocalPosition({0, kHiddenY});
    isLeaving = false;
    // While held, the banner stays at its hidden height and the entry stays in the queue. Update
    // calls this method again once no dialog is shown.
    isHeld = IsDialogShown();
    if (isHeld)
        return;
    imgIcon->SetSprite(ResMgr::GetMainCityBuilding(MainCityDataMgr::Instance().GetBuildingCurLevelCfg(type)->res));
    imgIcon->SetNativeSize();
    textDesc1->SetText(Building::NameOfType(type));
    textDesc2->SetText(Localization::Get("common_prompt_22"));

    // An upgrade can end during a fight, whose pauses are not the banner's.
    slide.Kill();
    slide = Tweens::Sequence(this)
                .SetClock(TweenClock::Frame)
                .Then(Tweens::ToLocalY(tranTop, kShownY, kSlideSeconds).SetEasing(Ease::OutBack))
                .ThenCall([this] {
                    effect->node->SetActive(true);
                    effect->Play("animation");
                })
                .ThenWait(kStaySeconds)
                // It has been announced: a dialog that opens now lets it slide away and be done with.
                .ThenCall([this] { isLeaving = true; })
                .Then(Tweens::ToLocalY(tranTop, kHiddenY, kSlideSeconds).SetEasing(Ease::OutBack))
                .OnDone([this] {
                    // The pop must come before the test: ShowBuildingInfo reads the front, which
                    // has to be the next building and must exist.
                    queueBuildings.pop_front();
                    queueBuildings.empty() ? Hide() : ShowBuildingInfo();
                });
}
