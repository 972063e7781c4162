#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ContentSizeFitter;
class HorizontalLayoutGroup;

// Widens and narrows, by turns, one item of a horizontal layout.
class BhvTweenItemChangeSizeDelta : public Component {
public:
    void Bind(Binder& bind) override;

    void ChangeSizeDelta(Action callback = {});
    void ChangeSizeDelta(Ref<Node> recrTran, Ref<HorizontalLayoutGroup> layout, Ref<ContentSizeFitter> fitter,
                         float minWidth, float toValue, Action callBack);
    // Whether the next change widens.
    bool IsToMax() const { return isToMax; }

    Ref<HorizontalLayoutGroup> layoutGroup;
    Ref<ContentSizeFitter> sizeFitter;

private:
    float minValue = 260;
    float maxValue = 515;
    float duration = 0.25f;
    bool isToMax = true;
    Tween tweenAction;
};
