#pragma once

#include "engine/tween/Tween.h"

class SpriteRenderer;

// Blinks one sprite, such as the mark over a startled farmer. The sprite's parent is what shows and hides.
class PanicEffect {
public:
    explicit PanicEffect(Ref<SpriteRenderer> sprite) : sprPanic(sprite) {}

    // Hiding calls nobody.
    void ShowPanicSpr(bool isShown, Action onComplete = {});
    void StopAllTween() { tweecPanic1.Kill(); }

private:
    Ref<SpriteRenderer> sprPanic;
    Tween tweecPanic1;
};
