#pragma once

#include "engine/scene/Component.h"

class Text;

namespace castle {

class Level;
class PauseDialog;

// What lies over a running level: its title, the clock, both sides' totals, and the buttons for pause and help.
class BattleUIPage : public Component {
public:
    void Bind(Binder& bind) override;

    // Starts the play too.
    void Show(Ref<Level> level);
    void Hide() { node->SetActive(false); }
    void CloseDialogs();

private:
    void OnCreate() override;
    void AfterUpdate() override;
    void OnClickPause();
    void OnClickInfo();
    void OnClickCloseInfo();

    Ref<Text> myCountText;
    Ref<Text> enermyCountText;
    Ref<Text> leftTimeText;
    Ref<Text> titleText;
    Ref<PauseDialog> pauseDialog;
    Ref<Node> infoGo;

    Ref<Level> levelInst;
    // As last drawn.
    int lastTime = 0;
    int lastMyCount = -1;
    int lastOtherCount = -1;
};

} // namespace castle
