#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class SizeFitter;
class HorizontalLayout;

// Widens and narrows, by turns, one item of a horizontal layout.
class BhvTweenItemChangeSizeDelta : public Component {
public:
    void Bind(Binder& bind) override;

    void ChangeSizeDelta(Action callback = {});
    void ChangeSizeDelta(Ref<Node> recrTran, Ref<HorizontalLayout> layout, Ref<SizeFitter> fitter, float minWidth,
                         float toValue, Action callBack);
    // Whether the next change widens.
    bool IsToMax() const { return isToMax; }

    Ref<HorizontalLayout> layoutGroup;
    Ref<SizeFitter> sizeFitter;

private:
    float minValue = 260;
    float maxValue = 515;
    float duration = 0.25f;
    bool isToMax = true;
    Tween tweenAction;
};
