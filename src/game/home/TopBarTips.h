#pragma once

#include "engine/scene/Component.h"

class BhvTweenTips;
class Image;
class Text;

// The top bar's tooltip: what a counter means, and for gold and wood what each building earns and holds.
class TopBarTips : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowAction(int propType, float x);
    void HideAction();

private:
    Ref<BhvTweenTips> tweenTips;
    Ref<Image> imgTipsBg;
    Ref<Text> textDesc;
};
