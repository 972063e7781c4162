#pragma once

#include "engine/scene/Component.h"
#include "game/config/Rows.h"

#include <array>

class Dropdown;
class PlatformView;

// Composes a row of the skin table: each of an island's seven pictures is taken from a style of the maker's choice.
class PlatfromConfig : public Component {
public:
    NAMED_MEMBER_ENUM(Style, style0, style1, style2, style3, style4, style5, style6, style7, style8, style9, style10,
                      style11, style12, style13);

    void Bind(Binder& bind) override;

private:
    void OnStart() override;

    std::array<Style*, 7> Styles();
    void OnStyleChosen();
    void Reskin();
    void Export();

    Ref<PlatformView> platformView;
    Style bg01{}, bg02{}, bg03{}, brige_down{}, brige_left{}, bridge_wall_down{}, bridge_wall_left{};
    // One for each of the styles above.
    std::vector<Ref<Dropdown>> choices;

    PlatformSkinCfg cfg;
};
