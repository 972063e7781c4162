#pragma once

#include "engine/scene/Component.h"

class Image;

// On the badge of the city's castle button: once the mode is open, it shows in each run until the button is tapped.
class OcupyBtnRedPoint : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnClick();

    Ref<Image> badge;
    bool isClicked = false;
};
