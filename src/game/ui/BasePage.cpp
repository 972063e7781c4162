/*
 * Shows and hides a page's node and plays its pop and fade. Init must run before the actions, as
 * it finds the tween and the scale to end on. HideAction only fades: isShow stays true until Hide
 * is called.
 */
#include "game/ui/BasePage.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/behaviours/BhvTweenFadeScale.h"

namespace {

constexpr float kPopFromScale = 0.6f;
constexpr float kPopSeconds = 0.4f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.1f;

} // namespace

void BasePage::Init()
{
    if (node->ChildCount() == 0)
        return;
    showFadeScale = node->Child(0)->Get<BhvTweenFadeScale>();
    initScale = node->Child(0)->Scale();
}

void BasePage::Show(const Args& newDatas)
{
    isShow = true;
    datas = newDatas;
    // Left up by the last fade-out, it would block the page's touches.
    if (shield)
        shield->SetActive(false);
    node->SetActive(true);
}

void BasePage::Hide()
{
    isShow = false;
    node->SetActive(false);
}

void BasePage::ShowAction()
{
    if (showFadeScale)
        showFadeScale->ShowAction(Vec2::All(kPopFromScale), initScale, kPopSeconds, 0, 1, kFadeInSeconds,
                                  [this] { ShowActionFinish(); });
}

void BasePage::HideAction(Action callBack)
{
    if (!showFadeScale)
        return callBack();
    RaiseShield();
    // The scale starts and ends the same, so only the alpha changes.
    showFadeScale->ShowAction(initScale, initScale, kFadeOutSeconds, 1, 0, kFadeOutSeconds, std::move(callBack));
}

void BasePage::RaiseShield()
{
    if (!shield) {
        shield = Node::Create("shield", node);
        shield->SetAnchors({0, 0}, {1, 1});
        const Ref<Image> cover = shield->Add<Image>();
        // Invisible, yet still a target for touches.
        cover->SetAlpha(0);
        cover->touchTarget = true;
    }
    shield->SetActive(true);
}
