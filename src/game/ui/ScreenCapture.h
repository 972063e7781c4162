#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Takes pictures of pieces of the UI. The scene has one, on a screen canvas that is otherwise empty and hidden: a piece
// poses there, free of the scale and the fade of its page.
class ScreenCapture : public Component {
public:
    // A picture the size of the screen. An earlier one, given as `rt`, is drawn over.
    static Sprite CaptureToRT(Ref<Node> root, const Sprite& rt = {});

private:
    void OnStart() override;

    static inline Ref<Node> canvasRoot;
};
