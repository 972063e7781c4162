#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// Repeats a held button's action, faster and faster, and makes it throb. ButtonExpand adds it to itself.
class ButtonPress : public Component {
public:
    static constexpr float kFlashAlpha = 0.4f;

    void SetIsPress(bool isPress);
    void SetShowPressEffect(bool isShown);
    void SetPressEvent(Action action) { _pressEvent = std::move(action); }

    Ref<Image> spBlinkWhite;

private:
    void Update() override;

    // The interval shrinks from the first to the second over the third, in seconds.
    static constexpr float _MaxValue = 0.2f;
    static constexpr float _MinValue = 0.05f;
    static constexpr float _toMinDuring = 1;

    bool _isPress = false;
    // Since the last repeat, since the repeating began, and until it begins.
    float _totalTime = 0;
    float _during = 0;
    float _delay = 0.05f;
    Action _pressEvent;
    Tween _pressEffect;
    Tween _colorEffect;
};
