/*
 * Draws one island in its normal or sunken look and animates the change between them. SetLockState
 * puts every part in the pose from which PlayShowEffect starts, and SetNormalState jumps straight
 * to the end pose, so a change to one of the three usually needs a matching change in the others.
 * The running stage of the rise is held in reveal, which each of them kills first. Bridges keep
 * two separate switches, the active node and the enabled renderer, and the lock touches only the
 * second.
 */
#include "game/map/PlatformView.h"

#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/city/Farm.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/frame/TimerManager.h"
#include "game/fx/FrameAnimator.h"
#include "game/rules/Global.h"

REGISTER_COMPONENT(PlatformView);

namespace {

// By Dir.
constexpr std::array<Vec2, 4> kBridgeOpenAt{{{0, 2.704f}, {0, -2.554f}, {-3.348f, 0}, {3.357f, 0}}};
// Each entry lies exactly one unit closer to the island's centre than its open counterpart, so
// ShowBridge slides a locked bridge outwards by one unit, for example from y 1.704 to 2.704.
constexpr std::array<Vec2, 4> kBridgePulledInAt{{{0, 1.704f}, {0, -1.554f}, {-2.348f, 0}, {2.357f, 0}}};

constexpr float kSunkY = -0.69f;
constexpr Color kSunkColor{0, 0, 0, 31 / 255.0f};
constexpr Color kPlayerFlagColor{0.29f, 0.4f, 1};
constexpr Color kEnemyFlagColor{1, 0.29f, 0.29f};

constexpr Vec2 kPressedFlagScale{1, 1.05f};
constexpr float kTappedGroundScale = 0.96f;
constexpr float kTappedSeconds = 0.2f;
constexpr float kShadeAlpha = 0.4f;
constexpr float kShadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.3f;

// The enum value is the index into both offset tables and the bound bridge lists, so all of them
// must keep the order of Dir.
std::size_t IndexOf(Dir side)
{
    return static_cast<std::size_t>(side);
}

// The sprite path is built from the wall id and the part name: id 3 with "up_up" asks for
// "wall3/up_up".
void SetWallParts(int id, std::initializer_list<std::pair<Ref<SpriteRenderer>, const char*>> parts)
{
    for (const auto& [part, name] : parts)
        part->SetSprite(ResMgr::GetPlatfromSprite(Format("wall{0}/{1}", id, name)));
}

} // namespace

void PlatformView::Bind(Binder& bind)
{
    IslandSkin::Bind(bind);
    BIND_REQUIRED(waterSr, colorShadeSr, bridgeSrList, bridgeBelowSrList, waterGo, wallGroupGo, shayuAnimator, tranFlag,
                  bossFlagEyeSr);
    BIND_REQUIRED(wallTopLeftSr, wallTopRightSr, wallBottomLeftSr, wallBottomRightSr, wallLeftUpSr, wallLeftDownSr,
                  wallRightUpSr, wallRightDownSr);
    BIND_REQUIRED(doorUpSr, doorBottomSr, doorLeftSr, doorRightSr, doorUpOpenSr, doorBottomOpenSr, doorLeftOpenSr,
                  doorRightOpenSr);
    // Either list may be empty, so SetBridgeDrawn checks the size before it indexes, whereas the
    // required bridge lists are read with at().
    BIND_FIELDS(bridgeBossSrList, doorBossSrList);
}

// An id that FindSkin rejects leaves the present look untouched, and skinCfg is read only after it
// succeeds.
void PlatformView::SetSkinId(int id)
{
    if (!FindSkin(id))
        return;
    UpdateSkin(*skinCfg);
    UpdateAdorn(*skinCfg);
    colorShadeSr->SetAlpha(0);
    HideShayu();
}

void PlatformView::UpdateSkin(const PlatformSkinCfg& cfg)
{
    UpdateLayers(cfg);
    for (const Dir side : kSides) {
        // Opposite sides share art: left and right both take the left sprites, up and down both
        // take the down ones.
        const bool isSideways = side == Dir::Left || side == Dir::Right;
        bridgeSrList.at(IndexOf(side))
            ->SetSprite(ResMgr::GetPlatfromSprite(isSideways ? cfg.bridge_left : cfg.bridge_down));
        bridgeBelowSrList.at(IndexOf(side))
            ->SetSprite(ResMgr::GetPlatfromSprite(isSideways ? cfg.bridge_wall_left : cfg.bridge_wall_down));
    }
}

void PlatformView::SetWallId(int id)
{
    SetTopWallId(id);
    SetBottomWallId(id);
    SetLeftWallId(id);
    SetRightWallId(id);
}

void PlatformView::SetTopWallId(int id)
{
    SetWallParts(
        id,
        {{wallTopLeftSr, "up_up"}, {wallTopRightSr, "up_up"}, {doorUpSr, "door_up"}, {doorUpOpenSr, "door_up_open"}});
}

// The bottom gates reuse the art of the top ones, just as the right side reuses the left side's,
// so a wall set needs only two pairs of door sprites.
void PlatformView::SetBottomWallId(int id)
{
    SetWallParts(id, {{wallBottomLeftSr, "down_down"},
                      {wallBottomRightSr, "down_down"},
                      {doorBottomSr, "door_up"},
                      {doorBottomOpenSr, "door_up_open"}});
}

void PlatformView::SetLeftWallId(int id)
{
    SetWallParts(id, {{wallLeftDownSr, "down_up"},
                      {wallLeftUpSr, "up_down"},
                      {doorLeftSr, "door_left"},
                      {doorLeftOpenSr, "door_left_open"}});
}

void PlatformView::SetRightWallId(int id)
{
    SetWallParts(id, {{wallRightDownSr, "down_up"},
                      {wallRightUpSr, "up_down"},
                      {doorRightSr, "door_left"},
                      {doorRightOpenSr, "door_left_open"}});
}

// A pooled island may have been locked, or half revealed, on its last map.
void PlatformView::SetNormalState()
{
    reveal.Kill();
    for (const Part& layer : Layers()) {
        // The colour tweens started by PlayShowEffect are not part of reveal, so killing reveal
        // alone would let them go on changing the layers.
        Tweens::KillAll(layer);
        layer->SetColor(Color::White());
    }
    bgGroupTf->SetLocalPosition({});
    SetFittingsScale(1);
    SetAfloat(true);
    SetMasked(false);
}

void PlatformView::SetLockState()
{
    reveal.Kill();
    bgGroupTf->SetLocalPosition({bgGroupTf->LocalPosition().x, kSunkY});
    for (const Part& layer : Layers()) {
        Tweens::KillAll(layer);
        // The first layer vanishes, while the other two become a black silhouette at about 12%
        // opacity (31 / 255).
        layer->SetColor(layer == bg01Sr ? Color::Clear() : kSunkColor);
    }
    // Scaling to zero hides flags and gates without touching their active state, so the choice
    // made by SetBossState survives the lock, and PlayShowEffect can grow them from nothing.
    SetFittingsScale(0);
    SetAfloat(false);
    // PlayShowEffect fades the shoal to zero, so a reused island has to get it back, with any fade
    // still running stopped first.
    if (const Part shoal = Shoal()) {
        Tweens::KillAll(shoal);
        shoal->SetAlpha(1);
    }
    for (const Dir side : kSides) {
        // Only the renderers go off. HasBridge still reports the bridge while IsBridgeShow does
        // not, and the pulled-in position readies it for the next ShowBridge.
        HideBridge(side);
        bridgeSrList.at(IndexOf(side))->node->SetLocalPosition(kBridgePulledInAt.at(IndexOf(side)));
    }
    SetMasked(true);
}

void PlatformView::SetAfloat(bool isAfloat)
{
    for (const Ref<Node>& part : {bg01Sr->node, mapAdronGo, waterGo, waterSr->node}) {
        if (part)
            part->SetActive(isAfloat);
    }
}

// Looked up by name under the mask on each call. The result is null when there is no such child,
// so callers test it.
PlatformView::Part PlatformView::Shoal() const
{
    const Ref<Node> shoal = bgMaskTf->Find("shoal");
    return shoal ? shoal->Get<SpriteRenderer>() : nullptr;
}

void PlatformView::SetMasked(bool isMasked)
{
    bgMaskTf->SetActive(isMasked);
    colorShadeSr->SetEnabled(!isMasked);
    for (const Part& layer : Layers())
        layer->SetMasked(isMasked);
}

// The flags and the gates, which take the walls with them.
void PlatformView::SetFittingsScale(float scale)
{
    SetFlagsScale(Vec2::All(scale));
    flagBgSr->node->SetScale(scale);
    for (const auto& gates : {ClosedGates(), OpenGates()}) {
        for (const Part& gate : gates)
            gate->node->SetScale(scale);
    }
}

void PlatformView::SetFlagsScale(Vec2 scale)
{
    tranFlag->SetScale(scale);
    BossFlag()->SetScale(scale);
}

Ref<Node> PlatformView::BossFlag() const
{
    return bossFlagEyeSr->node->Parent();
}

void PlatformView::SetBossState(bool isBoss)
{
    for (const auto& parts : {bridgeBossSrList, doorBossSrList}) {
        for (const Part& part : parts)
            part->node->SetActive(false);
    }
    tranFlag->SetActive(!isBoss);
    BossFlag()->SetActive(isBoss);
    // Without this a second call would lay another endless blink over the first. One round lasts
    // 0.9 seconds: fade down, fade up, then a pause of 0.3 each.
    Tweens::KillAll(bossFlagEyeSr);
    if (!isBoss)
        return;
    Tweens::Sequence(bossFlagEyeSr)
        .Then(Tweens::ToAlpha(bossFlagEyeSr, 0.1f, kBlinkSeconds))
        .Then(Tweens::ToAlpha(bossFlagEyeSr, 1, kBlinkSeconds))
        .ThenWait(kBlinkSeconds)
        .SetRounds(Tween::kForever);
}

// Stage groups start at 1, so in play the slow rise is skipped.
float PlatformView::GetAnimationTimeScale()
{
    // A missing user also gives 0, so full-length animation needs both a user and a stage group of
    // 0 or less.
    return Game::user && Game::user->StageGroup() <= 0 ? 1 : 0;
}

// With a time scale of 1 the ground is up after 2 seconds, the callback runs at 2.2, the gates
// grow from 2.6 to 2.8 and the flags follow until 3.1. With 0 the callback runs at 0.2 and
// everything is done by about 0.7.
void PlatformView::PlayShowEffect(Action onBridgeMoment)
{
    SetAfloat(true);
    for (const Part& layer : Layers())
        Tweens::ToColor(layer, Color::White(), 0.3f);
    flagBgSr->SetEnabled(true);

    const Tween growGates = Tweens::Sequence(this);
    for (const Part& gate : ClosedGates())
        growGates.Alongside(Tweens::ToScale(gate->node, 1, 0.2f));

    const float scale = GetAnimationTimeScale();
    // The shallows clear as the ground comes up, and are gone by the time the bridges reach it.
    if (const Part shoal = Shoal())
        Tweens::ToAlpha(shoal, 0, 2 * scale + 0.2f);
    reveal.Kill();
    reveal = Tweens::Sequence(this)
                 .ThenWait(0.5f * scale)
                 .Then(Tweens::ToLocalY(bgGroupTf, 0, 1.5f * scale).SetEasing(Ease::InExpo))
                 .ThenWait(0.2f)
                 .ThenCall([this, onBridgeMoment] {
                     // The mask comes off before the callback, so bridges started there meet an
                     // island that is already unmasked.
                     SetMasked(false);
                     onBridgeMoment();
                 })
                 .ThenWait(0.4f * scale)
                 .Then(growGates)
                 .OnDone([this] { GrowFlags(); });
}

void PlatformView::GrowFlags()
{
    // The open gates jump to full size without a tween, since only the closed ones were grown in
    // the previous stage.
    for (const Part& gate : OpenGates())
        gate->node->SetScale(1);
    // Storing this stage in reveal again lets SetLockState or SetNormalState stop the flags as
    // well as the rise.
    reveal = Tweens::Sequence(this);
    for (const Ref<Node>& part : {tranFlag, flagBgSr->node, BossFlag()})
        reveal.Alongside(Tweens::ToScale(part, 1, 0.3f));
}

bool PlatformView::HasBridge(Dir side) const
{
    return bridgeSrList.at(IndexOf(side))->node->IsActiveItself();
}

void PlatformView::SetHasBridge(Dir side, bool isPresent)
{
    bridgeSrList.at(IndexOf(side))->node->SetActive(isPresent);
}

bool PlatformView::IsBridgeShow(Dir side) const
{
    return HasBridge(side) && bridgeSrList.at(IndexOf(side))->IsEnabled();
}

// Without forceShow a bridge whose node is inactive stays absent, even though its renderer is now
// enabled. The slide takes no time when GetAnimationTimeScale returns 0.
void PlatformView::ShowBridge(Dir side, float time, bool forceShow)
{
    SetBridgeDrawn(side, true);
    Tweens::ToLocalPosition(bridgeSrList.at(IndexOf(side))->node, kBridgeOpenAt.at(IndexOf(side)),
                            time * GetAnimationTimeScale())
        .SetEasing(Ease::OutBack);
    if (forceShow)
        SetHasBridge(side, true);
}

void PlatformView::SetBridgeDrawn(Dir side, bool isDrawn)
{
    for (const auto* parts : {&bridgeSrList, &bridgeBelowSrList, &bridgeBossSrList}) {
        if (IndexOf(side) < parts->size())
            (*parts)[IndexOf(side)]->SetEnabled(isDrawn);
    }
}

void PlatformView::SetFlagColor(Color color)
{
    tranFlag->Child(0)->Child(0)->Get<SpriteRenderer>()->SetColor(color);
}

void PlatformView::ShowPlayerFlag()
{
    SetFlagColor(kPlayerFlagColor);
}

void PlatformView::ShowOtherFlag()
{
    SetFlagColor(kEnemyFlagColor);
}

void PlatformView::ChangeFlagToPlayer()
{
    ShowPlayerFlag();
    if (farm)
        farm->ChangeToPlayer();
}

void PlatformView::OnTouchDown()
{
    // Only the press is refused while an army moves. OnTouchUp restores the scale unconditionally,
    // so a flag pressed just before the army set off does not stay stretched.
    if (!Global::IsArmyOnTheMove())
        SetFlagsScale(kPressedFlagScale);
}

void PlatformView::OnClicked()
{
    if (Global::IsArmyOnTheMove())
        return;
    bg03Sr->node->SetScale(kTappedGroundScale);
    Game::timerMgr->AddTimes(this, kTappedSeconds, [this] { bg03Sr->node->SetScale(1); });
}

void PlatformView::SetShowColorShade(bool isShow)
{
    // Asking for the state already set returns here, so repeated calls do not restart the
    // half-second fade.
    if (std::exchange(isShowColorShade, isShow) == isShow)
        return;
    TweenColorShadeKill();
    tweenColorShade = Tweens::ToAlpha(colorShadeSr, isShow ? kShadeAlpha : 0, kShadeSeconds);
}

void PlatformView::ShowShayu(Action onFinish)
{
    const Ref<Node> shark = shayuAnimator->node;
    const auto sprite = shark->Get<SpriteRenderer>();
    // Calling swim only builds the action for a direction. It is run at once for the first leg and
    // handed to the sequence for the later ones.
    const auto swim = [this, sprite](bool toTheRight) {
        return [this, sprite, toTheRight] {
            sprite->SetFlipX(toTheRight);
            shayuAnimator->Play("zou");
        };
    };
    const auto rest = [this] { shayuAnimator->Play("daiji"); };

    shark->SetActive(true);
    shark->SetLocalPosition({0, shark->LocalPosition().y});
    swim(false)();
    Tweens::ToAlpha(sprite, 1, 0.2f);

    constexpr float kRestSeconds = 5;
    // The turning points are drawn once and serve both rounds. A draw of 1.5 gives -3.5, and the
    // left end always lies between -4 and -3.
    const float left = -(2 + Random::Between(1.0f, 2.0f));
    const float right = 2 + Random::Between(1.0f, 2.0f);
    shayuSeq.Kill();
    // One round takes 27.5 seconds: 5 left, 5 at rest, 10 right, 5 at rest, 2.5 back. It ends at x
    // 0 facing left, just as the next round begins, so the rounds join without a jump.
    shayuSeq = Tweens::Sequence(this)
                   .Then(Tweens::ToLocalX(shark, left, 5))
                   .ThenCall(rest)
                   .ThenWait(kRestSeconds)
                   .ThenCall(swim(true))
                   .Then(Tweens::ToLocalX(shark, right, 10))
                   .ThenCall(rest)
                   .ThenWait(kRestSeconds)
                   .ThenCall(swim(false))
                   .Then(Tweens::ToLocalX(shark, 0, 2.5f))
                   .SetRounds(2)
                   .OnDone([this, onFinish] {
                       // Hiding comes before the callback, so a callback that calls ShowShayu
                       // again is not undone by this clean-up.
                       HideShayu();
                       onFinish();
                   });
}

void PlatformView::HideShayu()
{
    shayuAnimator->Get<SpriteRenderer>()->SetAlpha(0);
    shayuAnimator->node->SetActive(false);
    shayuSeq.Kill();
}
