/*
 * Shows the badge whenever the component is enabled, provided the main building has reached level
 * 3 and the badge has not been tapped away.
 */
#include "game/castle/OcupyBtnRedPoint.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/data/User.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(OcupyBtnRedPoint);

namespace {

constexpr int kOpeningLevel = 3;

} // namespace

void OcupyBtnRedPoint::Bind(Binder& bind)
{
    BIND_HANDLERS(OnClick);
}

void OcupyBtnRedPoint::OnCreate()
{
    badge = Get<Image>();
    badge->SetEnabled(false);
}

void OcupyBtnRedPoint::OnEnabled()
{
    badge->SetEnabled(!isClicked && Game::user->GetBuildingData(BuildingType::MainBuilding).level >= kOpeningLevel);
}

void OcupyBtnRedPoint::OnClick()
{
    // A tap counts only while the badge is visible, so tapping before level 3 does not use it up.
    isClicked = isClicked || badge->IsEnabled();
    badge->SetEnabled(false);
}
