#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace castle {

class Castle;
class Level;

// The lesson of a tutorial level, on that level's root: a message, then two gestures that a hand shows. It is given
// until the level has been won with a star.
class LevelGuide : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void OnSendOutTanks(const std::vector<Ref<Castle>>& sources) = 0;

    bool isShowGuide = false;

protected:
    virtual void Begin() = 0;
    virtual void OnClickStep1() = 0;
    void HideStep2();

    Ref<Level> levelInst;
    Ref<Node> step1Go;
    Ref<Node> step2Go;
    Ref<Node> step3Go;
    Ref<Node> step2HandTf;
    Ref<Node> step3HandTf;
    Tween step2Anim;
    Tween step3Anim;

private:
    void OnCreate() override;
    void OnStart() override;
};

// Teaches the drag, then the sweep over two castles.
class Level1Guide : public LevelGuide {
public:
    void OnSendOutTanks(const std::vector<Ref<Castle>>& sources) override;
    void ShowStep3();

private:
    void Begin() override;
    void OnClickStep1() override;
};

// Teaches the double tap that upgrades.
class Level2Guide : public LevelGuide {
public:
    void OnSendOutTanks(const std::vector<Ref<Castle>>& sources) override;
    void OnClickUpgrade() { HideStep2(); }
    void ShowStep3();

private:
    void Begin() override { step1Go->SetActive(true); }
    void OnClickStep1() override;
};

} // namespace castle
