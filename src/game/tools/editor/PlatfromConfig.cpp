/*
 * Builds a skin row from seven dropdowns and shows it at once on a sample island. The style
 * members are the source: at the start they set the dropdowns, and later each choice is read back
 * into them. Either way Reskin turns them into picture paths in cfg, which Export then publishes
 * as it stands.
 */
#include "game/tools/editor/PlatfromConfig.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "game/map/PlatformView.h"
#include "game/tools/ToolKit.h"

REGISTER_COMPONENT(PlatfromConfig);

void PlatfromConfig::Bind(Binder& bind)
{
    BIND_REQUIRED(platformView, choices);
    BIND_FIELDS(bg01, bg02, bg03, brige_down, brige_left, bridge_wall_down, bridge_wall_left);
    BIND_HANDLERS(OnStyleChosen, Export);
}

std::array<PlatfromConfig::Style*, 7> PlatfromConfig::Styles()
{
    // This order ties each style to the dropdown at the same place in choices, for reading and for
    // writing.
    return {&bg01, &bg02, &bg03, &brige_down, &brige_left, &bridge_wall_down, &bridge_wall_left};
}

void PlatfromConfig::OnStart()
{
    std::size_t next = 0;
    for (const Style* style : Styles())
        choices.at(next++)->SetValue(static_cast<int>(*style));
    Reskin();
}

void PlatfromConfig::OnStyleChosen()
{
    std::size_t next = 0;
    // All seven are read again whichever one changed. The option's index is cast to a Style, so
    // option 3 means style3 and the options must follow the enum's order.
    for (Style* style : Styles())
        *style = static_cast<Style>(choices.at(next++)->Value());
    Reskin();
}

void PlatfromConfig::Reskin()
{
    cfg.bg01 = ToText(bg01) + "/bg01";
    cfg.bg02 = ToText(bg02) + "/bg02";
    cfg.bg03 = ToText(bg03) + "/bg03";
    cfg.bridge_down = ToText(brige_down) + "/bridge_down";
    cfg.bridge_left = ToText(brige_left) + "/bridge_left";
    cfg.bridge_wall_down = ToText(bridge_wall_down) + "/bridge_wall_down";
    cfg.bridge_wall_left = ToText(bridge_wall_left) + "/bridge_wall_left";
    platformView->UpdateSkin(cfg);
}

void PlatfromConfig::Export()
{
    // The door and wall go out as cfg holds them; no dropdown here changes them.
    ToolKit::Publish(Join({cfg.bg01, cfg.bg02, cfg.bg03, cfg.bridge_down, cfg.bridge_left, cfg.bridge_wall_down,
                           cfg.bridge_wall_left, ToText(cfg.door), ToText(cfg.wall)},
                          "  "));
}
