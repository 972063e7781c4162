/*
 * Lets the player choose an avatar from a recycled grid. A click stores the choice in the user
 * data and marks the item, which posts itself on the message bus; the page answers by refreshing
 * its large picture, unmarking the item chosen before and remembering the new one. Leaving the
 * page saves the user data.
 */
#include "game/home/ChangeAvatarPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(ChangeAvatarItem);
REGISTER_COMPONENT(ChangeAvatarPage);

namespace {

constexpr int kAvatarsPerRow = 4;

} // namespace

void ChangeAvatarItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, tranSelect, buttonExpand);
    BIND_HANDLERS(OnClickAvatar);
}

void ChangeAvatarItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    strAvatarId = Unbox<std::string>(data);
    imgIcon->SetSprite(ResMgr::GetAvatarSprite(strAvatarId));
    // Cells are reused while scrolling, so the mark is worked out anew for each avatar. A cell
    // that receives the current avatar also announces itself, which keeps the page's avatarItem up
    // to date.
    SetIsSelect(Game::user->PlayerAvatar() == strAvatarId);
}

void ChangeAvatarItem::SetIsSelect(bool isSelected)
{
    tranSelect->SetActive(isSelected);
    // The chosen avatar cannot be clicked again.
    buttonExpand->SetIsCanClick(!isSelected);
    if (isSelected)
        Game::msgCenter->PostMessage(MsgEventDefine::MsgPlayerNameOrAvatarChanged, {Ref(this)});
}

void ChangeAvatarItem::OnClickAvatar()
{
    Game::user->SetPlayerAvatar(strAvatarId);
    SetIsSelect(true);
}

void ChangeAvatarPage::Bind(Binder& bind)
{
    BIND_REQUIRED(scrollView, imgIcon);
    BIND_HANDLERS(MsgPlayerNameOrAvatarChanged, OnCloseClick);
}

void ChangeAvatarPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    avatarItem = nullptr;
    // Must come before the list is filled, because the item with the current avatar announces
    // itself from UpdateItem.
    Game::msgCenter->AddMessage(this, MsgEventDefine::MsgPlayerNameOrAvatarChanged);
    std::vector<std::string> ids;
    for (int id = 1; id <= ChangeAvatarPage::kAvatarCount; ++id)
        ids.push_back(ToText(id));
    scrollView->SetCommonDatas(ids);
    // Rounds up to whole rows: (51 + 4 - 1) / 4 = 13, where plain division would give 12 and lose
    // the last three avatars.
    scrollView->Init((ChangeAvatarPage::kAvatarCount + kAvatarsPerRow - 1) / kAvatarsPerRow);
    Global::SetPlayerAvatar(imgIcon);
}

void ChangeAvatarPage::Hide()
{
    Game::msgCenter->RemoveMessage(this, MsgEventDefine::MsgPlayerNameOrAvatarChanged);
    Game::user->Save();
    BasePage::Hide();
}

void ChangeAvatarPage::MsgPlayerNameOrAvatarChanged(const MsgEvent& event)
{
    Global::SetPlayerAvatar(imgIcon);
    const auto* selected = event.datas.Find<Ref<ChangeAvatarItem>>(0);
    // A change of name posts the same message without an item.
    if (selected == nullptr)
        return;
    // The same cell can announce itself twice, and unmarking it then would undo its own mark.
    // Unmarking posts no message, so this does not call itself again.
    if (avatarItem && avatarItem != *selected)
        avatarItem->SetIsSelect(false);
    avatarItem = *selected;
}

void ChangeAvatarPage::OnCloseClick()
{
    Game::uiMgr->Popup();
}
