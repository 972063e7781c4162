/*
 * Fills the player's dialog from the user, the ladder data and the list of unlocked heroes. Name
 * and avatar have their own method because they can change while the dialog is open: a message
 * then runs ShowNameAndAvatar again, while standing and heroes stay as Show found them. The name
 * can change by two routes, the separate dialog or the input field, and the field saves by itself.
 */
#include "game/home/PlayerInfoPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/pvp/PVPPage.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(PlayerInfoPage);

void PlayerInfoPage::Bind(Binder& bind)
{
    BIND_REQUIRED(superView, imgIcon, imgGlory, inputFieldName, textName, textRank, textTrophyCount, textSolidersCount);
    BIND_HANDLERS(MsgPlayerNameOrAvatarChanged, OnClickClose, OnClickChangeAvatar, OnClickChangeName,
                  InputFieldNameEndCallBack);
}

void PlayerInfoPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    ShowNameAndAvatar();
    ShowStanding();
    const std::vector<int> heroIds = SoldiersDataMgr::Instance().GetAllUnlockHeroId(false);
    superView->SetCommonDatas(heroIds);
    superView->Init(static_cast<int>(heroIds.size()));
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgPlayerNameOrAvatarChanged);
}

void PlayerInfoPage::Hide()
{
    // Pairs with the AddMessage in Show, so that a hidden page no longer reacts to the message.
    Game::msgCenter->RemoveMessage(this, MsgEventDefine::MsgPlayerNameOrAvatarChanged);
    BasePage::Hide();
}

// The field too: it writes back whatever it holds at the end of an edit.
void PlayerInfoPage::ShowNameAndAvatar()
{
    textName->SetText(Global::GetPlayerName());
    inputFieldName->SetText(Global::GetPlayerName());
    Global::SetPlayerAvatar(imgIcon);
}

void PlayerInfoPage::ShowStanding()
{
    // Read once, so that the number and the glory icon below come from the same count.
    const int trophies = Game::userPvpData->TrophyNum();
    textTrophyCount->SetText(ToText(trophies));
    textRank->SetText(ToText(Game::userPvpData->PvpRankLevel()));
    // Reads as soldiers owned over the limit, such as 12/30.
    textSolidersCount->SetText(ToText(Game::user->GetBattleAllSoliderCount()) + "/" +
                               ToText(Global::GetPopulationLimit()));
    PVPPage::SetGloryIcon(imgGlory, PVPDataMgr::GetGloryLevel(trophies));
}

void PlayerInfoPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void PlayerInfoPage::OnClickChangeAvatar()
{
    Game::uiMgr->ShowDialog(PageType::ChangeAvatarPage);
}

void PlayerInfoPage::OnClickChangeName()
{
    Game::uiMgr->ShowDialog(PageType::ChangeNamePage);
}

void PlayerInfoPage::InputFieldNameEndCallBack()
{
    // An edit that ends with the stored name unchanged costs no save.
    if (inputFieldName->GetText() == Game::user->PlayerName())
        return;
    Game::user->SetPlayerName(inputFieldName->GetText());
    Game::user->Save();
}
