#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Shows the home page's buttons as the campaign opens them, and points a hand at the one that matters most.
class HomePageGuide : public Component {
public:
    // Whether the hand may point at the camp, and at the revive button. Opening that page clears the flag.
    static inline bool canShowHand = true;
    static inline bool canShowHeroHand = true;

    void Bind(Binder& bind) override;

    // Around a dialog that covers the buttons.
    void ShowAction();
    void HideAction();
    static void OnBattleOver();

private:
    void OnStart() override { OnBattleOver(); }
    void OnEnabled() override;
    void OnDisabled() override { seq.Kill(); }
    void ShowHand();

    static const class StaticReset reset;

    Ref<Node> topGo;
    Ref<Node> bottomRightGo;
    Ref<Node> taskGo;
    Ref<Node> bottomLeftResGo;
    Ref<Node> bottomLeftUpgradeGo;
    Ref<Node> bottomLeftSoldiersGo;
    Ref<Node> handGo;
    Ref<Node> heroHandGo;
    Ref<Node> mainCityHandGo;
    // The tutorial's marker on the map, and its triggers.
    Ref<Node> clickPlatGo;
    Ref<Node> triggersGo;
    Tween seq;
};
