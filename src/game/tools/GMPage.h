#pragma once

#include "game/ui/BasePage.h"

class InputField;

// The makers' dialog behind the hidden spot of the settings: it grants resources, jumps to a stage group and wipes the
// saved game.
class GMPage : public BasePage {
public:
    void Bind(Binder& bind) override;

private:
    void OnClickAddGlod();
    void OnClickAddWood();
    void OnClickAddDiamond();
    void OnClickClearData();
    void OnClickGotoStage();
    void OnClickRemoveSodiers();
    void OnClickAddSodiers() {}
    void OnClickAddSodiersOrHero() {}
    void OnClickClose();
    static void ExitGame();

    Ref<InputField> inputFieldStage;
    // These two may be left out.
    Ref<InputField> inputFieldPos;
    Ref<InputField> inputFieldId;
};
