/*
 * Edits the user's setup data through two sliders and saves it once, when the dialog hides. Until
 * then changes live in memory only, though the music volume is also applied at once so that the
 * player hears it.
 */
#include "game/home/SetupPage.h"

#include "device/Services.h"
#include "device/TextClipboard.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/net/NetUtils.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(SetupPage);

namespace {

constexpr int kDebugLockTaps = 9;

} // namespace

void SetupPage::Bind(Binder& bind)
{
    BIND_REQUIRED(sliderSound, sliderMusic, text);
    BIND_HANDLERS(ChangedSound, ChangedMusic, OnClickClose, OnClickUid, OnClickGM);
}

void SetupPage::Show(const Args& datas)
{
    // Taps count only within one opening of the dialog.
    nClickTotal = 0;
    sliderSound->SetValue(Game::user->setupData.soundVolume);
    sliderMusic->SetValue(Game::user->setupData.musicVolume);
    BasePage::Show(datas);
    text->SetText("UID:" + NetUtils::UserId());
}

// Saves here, because a tap on the dim mask closes the dialog just as its button does.
void SetupPage::HideAction(Action callBack)
{
    Game::user->SaveSetup();
    BasePage::HideAction(std::move(callBack));
}

void SetupPage::ChangedSound()
{
    Game::user->setupData.soundVolume = sliderSound->Value();
}

void SetupPage::ChangedMusic()
{
    Game::user->setupData.musicVolume = sliderMusic->Value();
    Game::audioMgr->SetBackgroundMusicVolume(sliderMusic->Value());
}

void SetupPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void SetupPage::OnClickUid()
{
    Services::Clipboard().SetText(NetUtils::UserId());
    Game::uiMgr->ShowTips(Localization::Get("common_prompt_19"));
}

void SetupPage::OnClickGM()
{
    // The tenth tap is the first to pass, as 10 > 9, and so does each one after it.
    if (++nClickTotal > kDebugLockTaps)
        Game::uiMgr->ShowDialog(PageType::GMPage);
}
