#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

namespace castle {

// UnLocked is the level to play next.
NAMED_ENUM(BtnState, Locked, UnLocked, Finished);

// One level in the choice of levels, with its best stars.
class LevelBtn : public Component {
public:
    void Bind(Binder& bind) override;
    void SetState(BtnState value);
    void SetStarCount(int count);

    Action onClicked;

private:
    void OnCreate() override;
    void OnClick();

    int level = 1;
    BtnState state = BtnState::Locked;
    Ref<Text> lvText;
    Ref<Node> starGroup;
    Ref<Node> curGo;
    std::vector<Ref<Image>> stars;
    Sprite grayStarSp;
    Sprite lightStarSp;
    Ref<Image> bg;
    Sprite grayBg;
    Sprite lightBg;
};

} // namespace castle
