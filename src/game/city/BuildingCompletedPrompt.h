#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/city/BuildingType.h"

#include <deque>

class FrameAnimator;
class Image;
class Text;

// The banner that announces finished upgrades, one after the other.
class BuildingCompletedPrompt : public Component {
public:
    // The first is the one on show.
    static inline std::deque<BuildingType> queueBuildings;

    void Bind(Binder& bind) override;
    // After each addition to the queue.
    void Show();
    void Hide() { node->SetActive(false); }

private:
    void ShowBuildingInfo();
    // A dialog's title lies where the banner lands: it waits, or withdraws, until every dialog is closed.
    void Update() override;
    static bool IsDialogShown();

    static const class StaticReset reset;

    Ref<Node> tranTop;
    Ref<Image> imgIcon;
    Ref<Text> textDesc1;
    Ref<Text> textDesc2;
    Ref<FrameAnimator> effect;
    Tween slide;
    bool isHeld = false;
    // Its stay is over and it slides out.
    bool isLeaving = false;
};
