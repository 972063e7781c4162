/*
 * Opens a prefab as a sheet over the game for a video or a purchase and reports the player's
 * choice through callbacks. Each Show method answers whether its sheet opened, which tells the
 * caller whether to expect an answer. A sheet stays until its click handler destroys its node.
 */
#include "device/SheetOverlays.h"

#include <algorithm>

#include "device/PurchaseStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(VideoPlaceholder);
REGISTER_COMPONENT(PurchaseSheet);

namespace {

// A sheet outlives scene changes, since its service waits for its answer.
template <class Sheet>
Ref<Sheet> Open(const char* path)
{
    // Declared outside the guarded step, so it stays null when that step ends before the
    // assignment; the callers turn this into false.
    Ref<Sheet> sheet;
    Guarded([&] {
        sheet = Prefab::Load(path).Make<Sheet>();
        Scenes::KeepAlive(sheet->node);
    });
    return sheet;
}

} // namespace

bool SheetOverlays::ShowVideo(float seconds, Action onWatched, Action onClosed)
{
    const auto video = Open<VideoPlaceholder>("Services/VideoPlaceholder");
    if (video)
        video->Play(seconds, std::move(onWatched), std::move(onClosed));
    return video != nullptr;
}

bool SheetOverlays::ShowPurchase(const Product& product, Callback<bool> onAnswer)
{
    const auto sheet = Open<PurchaseSheet>("Services/PurchaseSheet");
    if (sheet)
        sheet->Ask(product, std::move(onAnswer));
    return sheet != nullptr;
}

void VideoPlaceholder::Bind(Binder& bind)
{
    BIND_REQUIRED(countdown, progress, whilePlaying, whenWatched);
    BIND_HANDLERS(OnClickClose);
}

void VideoPlaceholder::Play(float seconds, Action watched, Action closed)
{
    totalSeconds = secondsLeft = seconds;
    onWatched = std::move(watched);
    onClosed = std::move(closed);
    // Comes after the callbacks are set, since a length of 0 counts as watched and calls onWatched
    // from here.
    ShowProgress();
}

void VideoPlaceholder::Update()
{
    // The clamp makes the countdown end at exactly 0, which ShowProgress tests with ==.
    secondsLeft = std::max(secondsLeft - Time::RealDelta(), 0.0f);
    ShowProgress();
}

void VideoPlaceholder::ShowProgress()
{
    const bool isWatched = secondsLeft == 0;
    // Rounded up, so 4.2 seconds show as 5 and a 0 appears only at the end.
    countdown->SetText(ToText(Math::CeilInt(secondsLeft)));
    // With 12 of 30 seconds left the bar is at 1 - 12 / 30 = 0.6. The watched case avoids dividing
    // 0 by 0 for an empty video.
    progress->SetFillAmount(isWatched ? 1 : 1 - secondsLeft / totalSeconds);
    whilePlaying->SetActive(!isWatched);
    whenWatched->SetActive(isWatched);
    // Update comes here on every frame after the end too, yet the reward is due a single time.
    if (isWatched)
        onWatched.CallOnce();
}

void VideoPlaceholder::OnClickClose()
{
    // Dropped first, so that nothing still running on the sheet can grant the reward after an
    // early close.
    onWatched = nullptr;
    onClosed.CallOnce();
    node->Destroy();
}

void PurchaseSheet::Bind(Binder& bind)
{
    BIND_REQUIRED(price);
    BIND_HANDLERS(Answer);
}

void PurchaseSheet::Ask(const Product& product, Callback<bool> answered)
{
    price->SetText(product.localizedPriceString);
    onAnswer = std::move(answered);
}

void PurchaseSheet::Answer(bool buys)
{
    onAnswer.CallOnce(buys);
    node->Destroy();
}
