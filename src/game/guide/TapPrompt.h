#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Text;

// A line that says, after a moment, that a touch anywhere goes on. The steps that wait for such a touch call it up
// once they take one, and put it away when it comes.
class TapPrompt : public Component {
public:
    // Seconds before it shows, so that it does not crowd a line that is read at once.
    static constexpr float kDelaySeconds = 2.5f;

    static void Await();
    static void Withdraw();
    static bool IsShown();

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnDestroyed() override;
    // A guide that is ended from outside takes its prompt along.
    void Update() override;

    static inline Ref<TapPrompt> instance;
    Ref<Text> prompt;
    Tween showSeq;
};
