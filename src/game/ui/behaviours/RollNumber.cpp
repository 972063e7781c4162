/*
 * Tweens a number from `start` to `end` and writes each value into a text, after preFix. SetValue
 * stores the range and shows its first number; the rolling begins with StartRoll.
 */
#include "game/ui/behaviours/RollNumber.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frame/Utils.h"

REGISTER_COMPONENT(RollNumber);

void RollNumber::Bind(Binder& bind)
{
    BIND_FIELDS(playOnce, textCom, start, end, time);
}

void RollNumber::SetValue(std::int64_t from, std::int64_t to, float seconds)
{
    start = from;
    end = to;
    time = seconds;
    Show(from);
}

void RollNumber::StartRoll()
{
    const auto first = [from = start] { return from; };
    const auto show = [this](std::int64_t value) { Show(value); };
    // Starts slowly and speeds up: a roll from 0 to 800 shows about 100 at half time.
    Tweens::Value(this, first, show, end, time).SetEasing(Ease::InCubic);
}

void RollNumber::Update()
{
    if (playOnce)
        StartRoll();
}

Ref<Text> RollNumber::targetTextCom()
{
    // Looked up at first use, so a value can be set early; a bound text takes precedence.
    if (!textCom)
        textCom = Get<Text>();
    return textCom;
}

void RollNumber::Show(std::int64_t value)
{
    targetTextCom()->SetText(preFix + Utils::FormatUnit(value));
}
