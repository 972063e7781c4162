/*
 * A unit's card is filled from its config row: icon and shadow from the same resource, background
 * and edging by quality.
 */
#include "game/army/SoldiersCardItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/config/Rows.h"
#include "game/rules/GlobalScreens.h"

REGISTER_COMPONENT(SoldiersCardItem);

void SoldiersCardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, imgIconShadow, imgBg, imgEdging, tranCard, rectTranEdging, bgArr, edgingArr);
}

void SoldiersCardItem::InitCardItem(const SoldiersCfg* cfg)
{
    if (cfg == nullptr)
        return;
    Global::SetSoldiersIconByRes(imgIcon, cfg->res);
    Global::SetSoldiersIconByRes(imgIconShadow, cfg->res);
    // At a card scale of 0.5 the edging becomes 108 by 127.
    rectTranEdging->SetSize(Vec2{edgingWidth, edgingHeight} * tranCard->Scale());
    // Quality counts from 1, and at() throws if the arrays have no sprite for it.
    imgBg->SetSprite(bgArr.at(cfg->quality - 1));
    imgEdging->SetSprite(edgingArr.at(cfg->quality - 1));
}
