#pragma once

#include "engine/scene/Component.h"

class Text;

// Counts its node's text up from one number to another, in short units.
class RollNumber : public Component {
public:
    void Bind(Binder& bind) override;

    // Shows `from`, and waits for StartRoll.
    void SetValue(std::int64_t from, std::int64_t to, float seconds);
    void StartRoll();
    Ref<Text> targetTextCom();

    std::string preFix;

private:
    void Update() override;
    void Show(std::int64_t value);

    bool playOnce = false;
    Ref<Text> textCom;
    std::int64_t start = 0;
    std::int64_t end = 0;
    float time = 1;
};
