/*
 * Shows three kinds of pop-up message. Tips chains a fade in, a rise, a rest and a fade out, then
 * hides itself and passes itself to the callback. NoteTips and UnLockTips share PopIn and keep its
 * tween, so that a later show or hide can stop it. NoteTips hides by scale alone, so its node
 * stays active, while UnLockTips switches its node off.
 */
#include "game/ui/Tips.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fx/FadeEffect.h"
#include "game/rules/GlobalScreens.h"

REGISTER_COMPONENT(Tips);
REGISTER_COMPONENT(NoteTips);
REGISTER_COMPONENT(UnLockTips);

namespace {

constexpr float kTipFromY = -50;
constexpr float kTipToY = 30;
constexpr float kTipMargins = 400;
constexpr float kTipFadeSeconds = 0.3f;
constexpr float kTipRiseSeconds = 0.8f;
constexpr float kTipRestSeconds = 0.5f;

constexpr float kNotePopSeconds = 0.25f;
constexpr float kUnlockPopSeconds = 0.35f;
constexpr float kUnlockShrinkSeconds = 0.15f;

void PopIn(const Ref<Node>& node, Tween& tween, float seconds)
{
    // A tween still running would go on writing the scale against the new one.
    tween.Kill();
    node->SetScale(0);
    tween = Tweens::ToScale(node, 1, seconds).SetEasing(Ease::OutBack);
}

} // namespace

void Tips::Bind(Binder& bind)
{
    BIND_REQUIRED(textTips, fadeTips);
}

void Tips::ShowTips(const std::string& desc, Callback<Ref<Tips>> callBack)
{
    node->SetActive(true);
    fadeTips->SetAlhpa(0);
    textTips->SetText(desc);
    node->SetLocalPosition({0, kTipFromY});
    node->SetWidth(Global::CalculateLengOfText(desc, *textTips) + kTipMargins);

    // Switched off before the callback, so that a callback which shows it again at once is not
    // undone.
    const auto finish = [this, callBack] {
        node->SetActive(false);
        callBack(this);
    };
    // Fade, rise, rest and fade take 0.3 + 0.8 + 0.5 + 0.3 = 1.9 seconds before the callback gets
    // it back.
    fadeTips->FadeIn(kTipFadeSeconds, [this, finish] {
        Tweens::Sequence(this)
            .Then(Tweens::ToLocalY(node, kTipToY, kTipRiseSeconds))
            .ThenWait(kTipRestSeconds)
            .OnDone([this, finish] { fadeTips->FadeOut(kTipFadeSeconds, finish); });
    });
}

void NoteTips::Bind(Binder& bind)
{
    BIND_FIELDS(textTips);
}

void NoteTips::ShowTips(const std::vector<std::string>& datas)
{
    if (datas.size() != textTips.size())
        return;
    for (std::size_t i = 0; i < datas.size(); ++i)
        textTips[i]->SetText(datas[i]);
    PopIn(node, tweenScale, kNotePopSeconds);
}

void NoteTips::HideTips()
{
    tweenScale.Kill();
    node->SetScale(0);
}

void NoteTips::Update()
{
    // Only the moment of touching down counts, so a finger already resting on the screen does not
    // close it.
    if (!Input::Touches().empty() && Input::Touches().front().phase == FingerPhase::Down)
        HideTips();
}

void UnLockTips::Bind(Binder& bind)
{
    BIND_REQUIRED(textName, textDesc, imgBg);
}

void UnLockTips::Show(const std::string& strName, const std::string& strDesc)
{
    PopIn(node, tweenScale, kUnlockPopSeconds);
    node->SetActive(true);
    textName->SetText(strName);
    textDesc->SetText(strDesc);
}

void UnLockTips::HideAction()
{
    if (!node->IsActiveItself())
        return;
    tweenScale.Kill();
    // The node stays active until the shrinking ends, so IsRepeatShowSomeInfo can still be true
    // meanwhile.
    tweenScale = Tweens::ToScale(node, 0, kUnlockShrinkSeconds).SetEasing(Ease::InBack).OnDone([this] { Hide(); });
}

bool UnLockTips::IsRepeatShowSomeInfo(const std::string& strName) const
{
    // The label keeps its text after hiding, so the name alone would not tell.
    return node->IsActiveItself() && textName->GetText() == strName;
}
