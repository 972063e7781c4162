#pragma once

#include "game/map/IslandSkin.h"

class MainCityPlatformHelper;
struct MainCityData;

// The look of the city's island, which always wears one skin.
class MainCityPlatformView : public IslandSkin {
public:
    // The saved id does not choose the skin.
    void SetSkinId(int skinId);
    static std::vector<Sprite> Grounds();

private:
    void UpdateSkin(const PlatformSkinCfg& cfg);
};

// The root of the city's island: its look and its controller.
class MainCityPlatform : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(const MainCityData& data);
    void Show();
    void Hide();
    void Tick(float dt);

private:
    Ref<MainCityPlatformView> view;
    Ref<MainCityPlatformHelper> helper;
};
