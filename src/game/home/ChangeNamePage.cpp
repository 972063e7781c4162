/*
 * Checks a typed name against the length limits, stores and saves it if it differs from the
 * current one, and tells the other screens through the message bus.
 */
#include "game/home/ChangeNamePage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(ChangeNamePage);

void ChangeNamePage::Bind(Binder& bind)
{
    BIND_REQUIRED(textDesc, inputFieldName);
    BIND_HANDLERS(OnClickConfirm, OnClickClose);
}

void ChangeNamePage::Show(const Args& datas)
{
    BasePage::Show(datas);
    textDesc->SetText(Localization::Format("ChangeNamePage_rule", charactersMin, charactersMax));
    inputFieldName->SetText(Global::GetPlayerName());
}

void ChangeNamePage::OnClickConfirm()
{
    const std::string name = inputFieldName->GetText();
    // Counts UTF-16 units, not bytes or visible signs: many emoji count as two. Lengths of 5 and
    // 15 are both accepted; otherwise the dialog stays open with the text as typed.
    const int length = Utf16Length(name);
    if (length < charactersMin || length > charactersMax) {
        Game::uiMgr->ShowTips(Localization::Format("ChangeNamePage_length", charactersMin, charactersMax));
        return;
    }
    if (name != Game::user->PlayerName()) {
        Game::user->SetPlayerName(name);
        Game::user->Save();
        // Carries no item, so ChangeAvatarPage refreshes its picture and leaves its selection
        // alone.
        Game::msgCenter->PostMessage(MsgEventDefine::MsgPlayerNameOrAvatarChanged);
    }
    Game::uiMgr->Popup();
}

void ChangeNamePage::OnClickClose()
{
    Game::uiMgr->Popup();
}
