/*
 * Declares a page that listens for name and avatar changes only between Show and Hide.
 * ShowNameAndAvatar serves both the opening and that message, whereas ShowStanding runs on opening
 * alone. The name field has an end-of-edit handler, separate from the button that opens the naming
 * dialog.
 */
#pragma once

#include "game/ui/BasePage.h"

class Image;
class InputField;
class RecyclingScrollView;
class Text;

// The dialog about the player: name, avatar, standing on the ladder, army and heroes.
class PlayerInfoPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void ShowNameAndAvatar();
    void ShowStanding();
    void MsgPlayerNameOrAvatarChanged() { ShowNameAndAvatar(); }
    void OnClickClose();
    void OnClickChangeAvatar();
    void OnClickChangeName();
    void InputFieldNameEndCallBack();

    Ref<RecyclingScrollView> superView;
    Ref<Image> imgIcon;
    Ref<Image> imgGlory;
    Ref<InputField> inputFieldName;
    Ref<Text> textName;
    Ref<Text> textRank;
    Ref<Text> textTrophyCount;
    Ref<Text> textSolidersCount;
};
