#include "game/ui/ScreenCapture.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Capture.h"

REGISTER_COMPONENT(ScreenCapture);

void ScreenCapture::OnStart()
{
    canvasRoot = node;
    node->SetActive(false);
}

Sprite ScreenCapture::CaptureToRT(Ref<Node> root, const Sprite& rt)
{
    if (!canvasRoot)
        return Capture::Subtree(*root, rt);

    const Ref<Node> parent = root->Parent();
    const int place = root->IndexInParent();
    // Activated first, so that the piece is not disabled on its way there and back.
    canvasRoot->SetActive(true);
    root->SetParentKeepingLocal(canvasRoot);
    const Sprite picture = Capture::Subtree(*root, rt);
    root->SetParentKeepingLocal(parent);
    root->MoveToIndex(place);
    canvasRoot->SetActive(false);
    return picture;
}
