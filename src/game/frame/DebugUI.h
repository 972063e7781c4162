#pragma once

#include "engine/scene/Component.h"

class Text;

// A makers' slider that tunes how fast the map camera may glide.
class DebugUI : public Component {
public:
    void Bind(Binder& bind) override;
    void OnSlider1ValueChange(float value);

private:
    Ref<Text> slider1Text;
};
