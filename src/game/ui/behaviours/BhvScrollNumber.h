#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Text;

// A counter whose number rolls to each new value, and whose icon pulses when rewards reach it.
class BhvScrollNumber : public Component {
public:
    void Bind(Binder& bind) override;

    // Replaces a running roll. `isFormat` asks for short units, such as 12.3K.
    void ScrollTo(std::int64_t toValue, float duration, bool isFormat);
    void SetInfo(std::int64_t value, bool isFormat);
    void ScrollToFinish();
    void ShakeIcon();

    static Tween ScaleMaxToMinLoop(Ref<Node> target);
    static void StopTween(Tween tween) { tween.Kill(); }

    // Told every value that is shown.
    void SetValueChangedCall(Callback<std::int64_t> callback) { valueChangedCall = std::move(callback); }
    void SetSuffix(std::string text) { _strSuffix = std::move(text); }
    void SetPrifex(std::string text) { _strPrifex = std::move(text); }
    void SetText(const std::string& text);

    Ref<Text> _textNumber;
    Ref<Node> _tranIcon;

private:
    std::string _strSuffix;
    std::string _strPrifex;
    std::int64_t _curNumber = 0;
    Tween _tweenTo;
    Tween _tweenIcon;
    Callback<std::int64_t> valueChangedCall;
};
