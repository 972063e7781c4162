/*
 * Shrinks to nine tenths of the scale the node had at creation, and returns to that same scale on
 * release.
 */
#include "game/castle/pages/ScaleButton.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"

REGISTER_COMPONENT(castle::ScaleButton);

namespace castle {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kScaleSeconds = 0.05f;

} // namespace

void ScaleButton::OnCreate()
{
    restScale = node->Scale();
    tintsOnPress = false;
}

void ScaleButton::OnPress(const PointerEvent&)
{
    if (!interactable)
        return;
    ScaleTo(restScale * kPressedScale);
    Game::audioMgr->PlaySound(SoundDefine::soundClick);
}

// Does not ask for interactable, so a button that is switched off while held still grows back.
void ScaleButton::OnRelease(const PointerEvent&)
{
    ScaleTo(restScale);
}

void ScaleButton::ScaleTo(Vec2 scale)
{
    // A quick tap releases before the shrinking is done, and the two tweens would pull against
    // each other.
    Tweens::KillAll(node);
    Tweens::ToScale(node, scale, kScaleSeconds);
}

} // namespace castle
