#pragma once

#include "game/ui/BasePage.h"

class InputField;
class Text;

// The dialog in which the player types a new name.
class ChangeNamePage : public BasePage {
public:
    // In UTF-16 units.
    static constexpr int charactersMin = 5;
    static constexpr int charactersMax = 15;

    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void HideAction(Action callBack) override { callBack(); }

private:
    void OnClickConfirm();
    void OnClickClose();

    Ref<Text> textDesc;
    Ref<InputField> inputFieldName;
};
