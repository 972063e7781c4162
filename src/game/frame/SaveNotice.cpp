/*
 * Compares the save state with the band on each update and acts only when they differ, so the
 * band's own active flag is the memory of the last state.
 */
#include "game/frame/SaveNotice.h"

#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/scene/Binder.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Bind(Binder& bind)
{
    BIND_REQUIRED(band);
}

void SaveNotice::Update()
{
    const bool isFailing = !Services::Prefs().IsSaving();
    // The band has to start switched off: if it were on while saving works, the first update would
    // take that for a recovery and show the tip.
    if (band->IsActiveItself() == isFailing)
        return;
    band->SetActive(isFailing);
    if (!isFailing)
        Game::uiMgr->ShowTips(Localization::Get("Save_again"));
}
