/*
 * Tweens a node's width and rebuilds the horizontal layout after each step, so that the layout
 * keeps up with the item. The short overload picks the target from isToMax and hands over to the
 * long one, which works on whichever node it is given.
 */
#include "game/ui/behaviours/BhvTweenItemChangeSizeDelta.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

REGISTER_COMPONENT(BhvTweenItemChangeSizeDelta);

void BhvTweenItemChangeSizeDelta::Bind(Binder& bind)
{
    BIND_FIELDS(layoutGroup, sizeFitter, minValue, maxValue, duration, isToMax);
}

void BhvTweenItemChangeSizeDelta::ChangeSizeDelta(Action callback)
{
    ChangeSizeDelta(node, layoutGroup, sizeFitter, minValue, isToMax ? maxValue : minValue, std::move(callback));
    // Flipped at once, not when the tween ends, so a call made during a change already turns it
    // round.
    isToMax = !isToMax;
}

void BhvTweenItemChangeSizeDelta::ChangeSizeDelta(Ref<Node> recrTran, Ref<HorizontalLayout> layout,
                                                  Ref<SizeFitter> fitter, float minWidth, float toValue,
                                                  Action callBack)
{
    const auto width = [=] { return recrTran->Size().x; };
    const auto setWidth = [=](float value) {
        // The floor holds at every step: with minWidth 260, a value of 250 sets 260.
        recrTran->SetWidth(std::max(minWidth, value));
        if (layout)
            Layout::Rebuild(*layout->node);
    };
    // Both overloads share this one tween, so a new change also stops one that was running on
    // another node.
    tweenAction.Kill();
    tweenAction = Tweens::Value(recrTran, width, setWidth, toValue, duration).OnDone([=] {
        if (fitter)
            Layout::Rebuild(*fitter->node);
        callBack();
    });
}
