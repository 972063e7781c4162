#pragma once

#include "engine/scene/Component.h"

// Builds, shows and ticks the home city.
// TODO(#9): everything.
class MainCityMgr : public Component {
public:
    void InitMainCity();
    void ShowMainCityPlatform() {}
    void HideMainCityPlatform() {}
    void Tick(float /*dt*/) {}
};
