/*
 * Turns a pull past either end of a scrolling list into a short loading display. OnDrag sizes and
 * turns the indicators and notes in two flags that a pull went far enough; OnEndDrag uses up the
 * flags and checks the position once more before it calls ShowLoading. That disables the scroll
 * rect, settles the content, spins the indicator and waits, then enables the rect again. Only the
 * bottom pull is given something to load.
 */
#include "game/ui/RecyclingScrollViewHelper.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

REGISTER_COMPONENT(RecyclingScrollViewHelper);

namespace {

constexpr float kPullDistance = 45;
constexpr float kFullIndicatorDistance = 60;
constexpr float kDegreesPerPixel = 0.1f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kLoadingSeconds = 0.5f;
constexpr float kSpinSeconds = 0.6f;

// The content's position when its lower edge meets that of the view.
float BottomOf(const ScrollRect& scroll)
{
    return scroll.content->Size().y - scroll.node->Size().y;
}

void ShowIndicator(Ref<Node> indicator, float pull, float y)
{
    if (!indicator)
        return;
    // A pull of 30 shows the indicator at half size; at 45, where loading is triggered, it is at
    // 0.75.
    indicator->SetScale(Math::ClampUnit(pull / kFullIndicatorDistance));
    indicator->Rotate(y * kDegreesPerPixel);
}

void HideIndicator(Ref<Node> indicator)
{
    if (indicator)
        indicator->SetScale(0);
}

} // namespace

void RecyclingScrollViewHelper::Bind(Binder& bind)
{
    BIND_REQUIRED(itemPrefab, itemSize, showItemCount);
    BIND_FIELDS(scrollType, padding, itemScale, tranUpLoading, tranBottomLoading);
}

void RecyclingScrollViewHelper::OnStart()
{
    HideIndicator(tranUpLoading);
    HideIndicator(tranBottomLoading);
}

void RecyclingScrollViewHelper::OnDrag(const ScrollRect& scroll)
{
    rotateLoop.Kill();
    const float y = scroll.content->AnchoredPosition().y;
    isShowUpLoading |= y <= -kPullDistance;
    if (y <= 0)
        ShowIndicator(tranUpLoading, -y, y);

    if (loadDataCount == 0)
        return;
    // With content 1000 high in a view of 600 the bottom is at y = 400, so the flag is set from
    // 445 on.
    const float pastBottom = y - BottomOf(scroll);
    if (pastBottom >= 0)
        ShowIndicator(tranBottomLoading, pastBottom, y);
    isShowBottomLoading |= pastBottom >= kPullDistance;
}

void RecyclingScrollViewHelper::OnEndDrag(ScrollRect& scroll)
{
    const float y = scroll.content->AnchoredPosition().y;
    // The exchange clears the flag even when the position fails the test, so a pull that slid back
    // before release neither loads nor counts for the next drag.
    if (std::exchange(isShowUpLoading, false) && y <= -kPullDistance)
        ShowLoading(&scroll, -kPullDistance, tranUpLoading, {});
    else
        HideIndicator(tranUpLoading);

    const float loadingY = BottomOf(scroll) + kPullDistance;
    if (std::exchange(isShowBottomLoading, false) && y >= loadingY) {
        ShowLoading(&scroll, loadingY, tranBottomLoading, [this] {
            // Counted down before the callback runs, so the callback sees what is left and may set
            // a new count.
            --loadDataCount;
            loadDataCallBack();
        });
    } else {
        HideIndicator(tranBottomLoading);
    }
}

void RecyclingScrollViewHelper::ShowLoading(Ref<ScrollRect> scroll, float y, Ref<Node> indicator, Action onLoaded)
{
    const auto spin = [=, this] {
        rotateLoop.Kill();
        if (indicator) {
            // A full turn from the present angle, so that each round starts where the last one
            // ended.
            rotateLoop = Tweens::Spin(indicator, indicator->LocalRotation() - 360, kSpinSeconds)
                             .SetEasing(Ease::Linear)
                             .SetRounds(Tween::kForever);
        }
    };
    scroll->SetEnabled(false);
    Tweens::Sequence(this)
        .Then(Tweens::ToAnchoredPosition(scroll->content, {scroll->content->AnchoredPosition().x, y}, kSettleSeconds))
        .ThenCall(spin)
        .ThenWait(kLoadingSeconds)
        .OnDone([=, this] {
            rotateLoop.Kill();
            HideIndicator(indicator);
            scroll->SetEnabled(true);
            onLoaded();
        });
}
