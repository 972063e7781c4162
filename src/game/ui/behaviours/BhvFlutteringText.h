#pragma once

#include "engine/scene/Component.h"

// A text that rises, fades and destroys its node.
class BhvFlutteringText : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowAction(const std::string& text);

private:
    float distance = 30;
};
