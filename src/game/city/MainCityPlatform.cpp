/*
 * Shows the home city with one fixed skin and a farm that belongs to the player. MainCityPlatform
 * passes its calls on to the view and the helper.
 */
#include "game/city/MainCityPlatform.h"

#include "engine/scene/Binder.h"
#include "game/city/MainCityPlatformHelper.h"
#include "game/data/UserData.h"

REGISTER_COMPONENT(MainCityPlatformView);
REGISTER_COMPONENT(MainCityPlatform);

namespace {

constexpr int kCitySkin = 76;

} // namespace

std::vector<Sprite> MainCityPlatformView::Grounds()
{
    return GroundsOf(kCitySkin);
}

// The saved skin id is ignored; nothing is redrawn unless the skin is found.
void MainCityPlatformView::SetSkinId(int /*skinId*/)
{
    if (FindSkin(kCitySkin))
        UpdateSkin(*skinCfg);
}

void MainCityPlatformView::UpdateSkin(const PlatformSkinCfg& cfg)
{
    UpdateLayers(cfg);
    UpdateAdorn(cfg);
    ReInitFarm(true);
}

void MainCityPlatform::Bind(Binder& bind)
{
    BIND_REQUIRED(view, helper);
}

void MainCityPlatform::Init(const MainCityData& data)
{
    view->SetSkinId(data.skinId);
    helper->Init();
}

void MainCityPlatform::Show()
{
    // Activated before the farm is set up, which hides new farmers if it isn't live.
    node->SetActive(true);
    view->ReInitFarm(true);
    helper->Show();
}

void MainCityPlatform::Hide()
{
    node->SetActive(false);
    helper->Hide();
}

void MainCityPlatform::Tick(float dt)
{
    helper->Tick(dt);
}
