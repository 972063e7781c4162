/*
 * Runs one gate of an island: its shut and opened sprites, health bar, shield and the pieces of
 * wall beside it. Init has to come before the rest, because it stores the owner that
 * ShowShieldAndGate asks about the bridge and the side. Damage enters through DecHp, which at zero
 * hides the gate by way of Broken and calls OnDoorBroken; SetHp changes the hit points without
 * that call and without resizing the bar. Whether the gate is open is kept only in the enabled
 * flag of the opened sprite.
 */
#include "game/battle/Door.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/Tools.h"

namespace {

constexpr float kStaysOpenSeconds = 2;
constexpr float kFlashSeconds = 0.1f;
constexpr float kRegrowSeconds = 0.5f;
constexpr float kGlowPhaseSeconds = 0.5f;

// How far along the wall, from the gate's foot, it can be struck.
constexpr float kSpanStart = -0.4f;
constexpr float kSideGateSpanEnd = 0.28f;
constexpr float kFrontGateSpanEnd = 0.45f;

// One round lasts 1.5 seconds: 0.5 at rest, 0.5 up to white and 0.5 back. It repeats until the
// returned tween is killed, so the caller must keep it.
Tween Glow(Ref<SpriteRenderer> sprite, Color rest)
{
    sprite->SetColor(rest);
    return Tweens::Sequence(sprite)
        .ThenWait(kGlowPhaseSeconds)
        .Then(Tweens::ToColor(sprite, Color::White(), kGlowPhaseSeconds))
        .Then(Tweens::ToColor(sprite, rest, kGlowPhaseSeconds))
        .SetRounds(Tween::kForever);
}

} // namespace

REGISTER_COMPONENT(Door);

void Door::Bind(Binder& bind)
{
    BIND_REQUIRED(dir, doorSr, doorOpenedSr, hpTf, hpFrame, defenseGo, glowSr);
    BIND_FIELDS(whiteMat, normalMat, addMat);
}

void Door::OnCreate()
{
    connected1Sr = node->Child(0)->Get<SpriteRenderer>();
    connected2Sr = node->Child(1)->Get<SpriteRenderer>();
    // The bar's full width as laid out. ScaleBar multiplies this and not the current scale, so
    // repeated hits do not compound: with 0.8, half health gives 0.4.
    hpScale = hpTf->Scale().x;
    dunColor = defenseGo->Get<SpriteRenderer>()->GetColor();
}

void Door::Init(float hp, Ref<Platform> island)
{
    owner = island;
    // Close switches the node on, so it must run before ShowShieldAndGate, which may switch it off
    // again.
    Close();
    curhp = maxHp = hp;
    hpFrame->SetActive(false);
    ScaleBar(1);
    ShowShieldAndGate();
}

void Door::ShowShieldAndGate()
{
    defenseGo->SetActive(!IsDoorBroken() && owner->IsBridgeShow(dir) && !owner->IsPlayer());
    node->SetActive(!IsDoorBroken() || owner->IsPlayer());
}

void Door::OnBridegeShow()
{
    ShowShieldAndGate();
}

void Door::OnBridegeHide()
{
    defenseGo->SetActive(false);
}

void Door::SetHp(float hp)
{
    curhp = hp;
    if (IsDoorBroken()) {
        hpFrame->SetActive(false);
        defenseGo->SetActive(false);
    }
}

Vec2 Door::AttackPosition() const
{
    // Relies on the order of the values in Dir: those after Down are side gates, struck at a
    // varying height; the others vary sideways.
    if (dir > Dir::Down)
        return Position() + Vec2{0, Random::Between(kSpanStart, kSideGateSpanEnd)};
    return Position() + Vec2{Random::Between(kSpanStart, kFrontGateSpanEnd), 0};
}

void Door::Open()
{
    doorOpenedSr->SetEnabled(true);
    doorSr->SetEnabled(false);
    passAccTime = 0;
}

void Door::Close()
{
    doorOpenedSr->SetEnabled(false);
    doorSr->SetEnabled(true);
    node->SetActive(true);
    // Broken switches this node off separately from the gate's own, so it has to be brought back
    // here too.
    doorOpenedSr->node->SetActive(true);
}

bool Door::IsOpen() const
{
    return doorOpenedSr->IsEnabled();
}

void Door::Update()
{
    if (Global::GameStatus == GAMESTATUS::FIGHTING || !IsOpen())
        return;
    passAccTime += Time::Delta();
    if (passAccTime > kStaysOpenSeconds)
        Close();
}

void Door::ShowWall()
{
    // A gate that was broken would bring its shield and its empty bar back with it.
    SetHp(curhp);
    node->SetActive(true);
    node->SetScale(0);
    Tweens::ToScale(node, 1, kRegrowSeconds);
}

void Door::DecHp(float damage)
{
    curhp = std::max(curhp - damage, 0.0f);
    if (IsDoorBroken())
        Broken();
    // A gate that started without hit points has no fraction to show, and dividing by its maximum
    // would be a division by zero.
    if (maxHp > 0) {
        hpFrame->SetActive(true);
        ScaleBar(curhp / maxHp);
    }
}

void Door::ScaleBar(float fraction)
{
    hpTf->SetScale({hpScale * fraction, hpTf->Scale().y});
}

void Door::Broken()
{
    node->SetActive(false);
    doorOpenedSr->node->SetActive(false);
    OnDoorBroken();
}

void Door::ShowHitEffect(bool /*isFireHit*/)
{
    Flash(doorSr);
    // The gate flashes at each hit, but the wall pieces only when their last flash is over. Both
    // start together, so following the first is enough.
    if (!seq1.IsActive()) {
        seq1 = Flash(connected1Sr);
        Flash(connected2Sr);
    }
}

Tween Door::Flash(Ref<SpriteRenderer> sprite)
{
    sprite->SetMaterial(whiteMat);
    return Tools::DelayTime(this, kFlashSeconds, [this, sprite] { sprite->SetMaterial(normalMat); });
}

void Door::ShowDenfenseBreath()
{
    // Stops glows that are still running, so that a second call does not leave two tweens working
    // on one sprite.
    HideDenfseBreath();
    dunSeq = Glow(defenseGo->Get<SpriteRenderer>(), dunColor);
    glowSr->SetSprite(doorSr->GetSprite());
    glowSr->SetMaterial(addMat);
    glowSr->node->SetActive(true);
    // Black adds no light under the additive material, so at rest the copy cannot be seen.
    doorSeq = Glow(glowSr, Color::Black());
}

void Door::HideDenfseBreath()
{
    dunSeq.Kill();
    doorSeq.Kill();
    // The tween may have been stopped halfway to white, so the shield's colour is put back by
    // hand.
    defenseGo->Get<SpriteRenderer>()->SetColor(dunColor);
    glowSr->node->SetActive(false);
}
