#pragma once

#include "game/ui/BaseItem.h"
#include "game/ui/BasePage.h"

class ButtonExpand;
class Image;
class RecyclingScrollView;
struct MsgEvent;

// One avatar of the grid. The one that becomes selected says so on the bus.
class ChangeAvatarItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the avatar's id, as a text.
    void UpdateItem(const std::any& data, int index) override;
    void SetIsSelect(bool isSelected);

private:
    void OnClickAvatar();

    Ref<Image> imgIcon;
    Ref<Node> tranSelect;
    Ref<ButtonExpand> buttonExpand;
    std::string strAvatarId;
};

// The dialog in which the player picks an avatar. The choice shows at once, and is saved on leaving.
class ChangeAvatarPage : public BasePage {
public:
    // The avatars are named "1" up to this.
    static constexpr int kAvatarCount = 51;

    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    void HideAction(Action callBack) override { callBack(); }

private:
    void MsgPlayerNameOrAvatarChanged(const MsgEvent& event);
    void OnCloseClick();

    Ref<RecyclingScrollView> scrollView;
    Ref<Image> imgIcon;
    Ref<ChangeAvatarItem> avatarItem;
};
