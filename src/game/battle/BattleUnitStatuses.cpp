// The conditions that skills put on a unit, and the effects that it carries.

#include "game/battle/BattleUnit.h"

#include "game/battle/BattleUnitEffect.h"
#include "game/battle/BattleUnitView.h"
#include "game/frame/EffectType.h"
#include "game/fx/EffectManager.h"
#include "game/rules/Tools.h"

namespace {

// Just in front of the unit.
constexpr Vec2 kFootOffset{0, -0.0001f};

} // namespace

// The mark is the timer: when its effect ends, it calls back here with false. Calling with false
// earlier lowers the flag but leaves the mark to run out. On a unit that can't be harmed, even
// true leaves the flag down.
void BattleUnit::SetFrozen(bool value, float seconds)
{
    isFrozen = value && CanBeHarmed();
    if (isFrozen)
        AddMark(EffectType::Frozen, seconds, [this] { SetFrozen(false); });
}

void BattleUnit::SetDizzy(bool value, float seconds)
{
    isDizzy = value && CanBeHarmed();
    if (isDizzy)
        AddMark(EffectType::Dizzy, seconds, [this] { SetDizzy(false); });
}

// Needs no CanBeHarmed, unlike the harmful conditions. The red look lasts until the mark ends and
// switches this off.
void BattleUnit::SetBloodlust(bool value, float seconds)
{
    isBloodlust = value;
    if (isBloodlust) {
        unitView->ShowGrowRed();
        AddMark(EffectType::Bloodlust, seconds, [this] { SetBloodlust(false); });
    } else {
        unitView->ShowNormal();
    }
}

void BattleUnit::SetStone(float seconds)
{
    if (!CanBeHarmed())
        return;
    isStone = true;
    unitView->ShowStone();
    // An earlier petrification still ends at its own time, and this one with it.
    stoneSeq = Tools::DelayTime(this, seconds, [this] {
        // Petrified for 3 seconds at 0 and again at 2, the unit is freed at 3; the second timer,
        // at 5, then finds the flag down and leaves the look alone.
        if (std::exchange(isStone, false) && !IsRemoved())
            unitView->ShowNormal();
    });
}

void BattleUnit::SetPoison(int count, float interval, float damage)
{
    if (!CanBeHarmed())
        return;
    // A unit that is poisoned already keeps its first values, but the rounds start over. With 5
    // rounds of 10 running, a new poison of 3 rounds of 20 gives 5 fresh rounds of 10.
    if (!IsPoison())
        poison = {count, interval, damage};
    poisonTween.Kill();
    poisonTween = Tweens::Sequence(this)
                      .ThenWait(poison.interval)
                      .ThenCall([this] { DecHp(poison.damage); })
                      .SetRounds(poison.count);
}

// Ends the timed multipliers and the poison only. Freezing, dizziness, stone and bloodlust run on.
void BattleUnit::ClearBuffs()
{
    for (Buff* buff : {&attackBuff, &defenseBuff, &attackSpeedBuff, &moveSpeedBuff})
        buff->Clear();
    poisonTween.Kill();
}

void BattleUnit::AddMark(const std::string& effectId, float seconds, Action onEnd)
{
    const Ref<BattleUnitEffect> mark = AddEffect(effectId, seconds);
    // Takes the place of the handler that AddEffect set, so it has to remove the effect itself. On
    // a mark that was already there, it also replaces the earlier end handler.
    mark->onEffectEndEvent = [this, mark, onEnd] {
        onEnd();
        RemoveEffect(*mark);
    };
}

Ref<BattleUnitEffect> BattleUnit::AddEffect(const std::string& effectId, float duration)
{
    // The same effect is not shown twice on a unit; a second call sets the duration of the one it
    // has.
    if (const Ref<BattleUnitEffect> attached = GetEffectByName(effectId)) {
        attached->SetDuration(duration);
        return attached;
    }
    const auto effect = EffectManager::ShowEffect(effectId, Position(), Transform(), duration).As<BattleUnitEffect>();
    // Only the created effect knows where it belongs, so it is shown at the unit's position first
    // and moved afterwards.
    effect->node->SetPosition(GetEffectPosition(effect->positonType));
    effect->onEffectEndEvent = [this, effect] { RemoveEffect(*effect); };
    return effectDict.Set(effectId, effect);
}

Ref<BattleUnitEffect> BattleUnit::GetEffectByName(const std::string& effectId) const
{
    // The pool may have taken it back without a word, and given it to another unit.
    const Ref<BattleUnitEffect> effect = effectDict.Get(effectId);
    return effect && effect->node->Parent() == Transform() ? effect : nullptr;
}

Vec2 BattleUnit::GetEffectPosition(EffectPositonType type) const
{
    // With a headPos of (0, 0.6), Head lies 0.6 above the unit's position and Body 0.3.
    switch (type) {
    case EffectPositonType::Head:
        return Position() + roleProp.headPos;
    case EffectPositonType::Body:
        return Position() + roleProp.headPos / 2;
    default:
        return Position() + kFootOffset;
    }
}

void BattleUnit::RemoveEffect(const BattleUnitEffect& effect)
{
    // Only forgets the entry; the effect itself is not taken down here.
    effectDict.Remove(effect.Id());
}

void BattleUnit::ClearAllEffect()
{
    for (const auto& [effectId, effect] : effectDict) {
        // An entry that no longer hangs on this unit is skipped, since removing it could strip
        // another unit of its effect.
        if (GetEffectByName(effectId))
            effect->Remove();
    }
    effectDict.Clear();
}
