#pragma once

#include "game/ui/BasePage.h"

class Slider;
class Text;

// The settings: the two volumes, the player's id, and a hidden spot that leads to the debug page.
class SetupPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void HideAction(Action callBack) override;

private:
    void ChangedSound();
    void ChangedMusic();
    void OnClickClose();
    void OnClickUid();
    void OnClickGM();

    Ref<Slider> sliderSound;
    Ref<Slider> sliderMusic;
    Ref<Text> text;
    int nClickTotal = 0;
};
