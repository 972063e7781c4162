/*
 * Plays the lessons of the two tutorial levels as looping hand gestures over the map. The base
 * class hides all steps on creation and starts the lesson only if the level has no stars yet.
 * After that, the player's own actions move it on: a tap on step 1 starts step 2, and the events
 * that Level forwards hide a step or show the next. The hand's positions are fixed, so they must
 * match where the castles stand in the level templates.
 */
#include "game/castle/LevelGuides.h"

#include "engine/scene/Binder.h"
#include "game/castle/Level.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/rules/Tools.h"

REGISTER_COMPONENT(castle::Level1Guide);
REGISTER_COMPONENT(castle::Level2Guide);

namespace castle {
namespace {

// Where the castles of the two levels stand.
constexpr Vec2 kFirstHome{276, -104};
constexpr Vec2 kFirstNeutral{-104, 27};
constexpr Vec2 kFirstEnemy{147, 207};
constexpr Vec2 kSecondHome{252, -212};
constexpr Vec2 kSecondEnemy{73, 27};

constexpr float kDragSeconds = 2;
constexpr float kBeat = 0.1f;
constexpr float kSweepStartAngle = -23;
constexpr float kSweepEndAngle = -132;
constexpr float kPressedScale = 0.8f;
constexpr float kBetweenTapsSeconds = 0.2f;
constexpr float kAfterTapsSeconds = 2;

// One round lasts 2.2 seconds: 2 for the drag, 0.1 at the goal, then a jump back and 0.1 at the
// start.
Tween DragForever(Ref<Node> hand, Vec2 from, Vec2 to)
{
    hand->SetAnchoredPosition(from);
    return Tweens::Sequence(hand)
        .Then(Tweens::ToAnchoredPosition(hand, to, kDragSeconds))
        .ThenWait(kBeat)
        .ThenCall([=] { hand->SetAnchoredPosition(from); })
        .ThenWait(kBeat)
        .SetRounds(Tween::kForever);
}

Tween DoubleTapForever(Ref<Node> hand)
{
    hand->SetScale(1);
    const Tween taps = Tweens::Sequence(hand);
    // Each pass adds one press and release. The short rest joins the two into a double tap and the
    // long one parts the rounds: 0.4 + 2.2 = 2.6 seconds a round.
    for (const float rest : {kBetweenTapsSeconds, kAfterTapsSeconds}) {
        taps.Then(Tweens::ToScale(hand, kPressedScale, kBeat)).Then(Tweens::ToScale(hand, 1, kBeat)).ThenWait(rest);
    }
    return taps.SetRounds(Tween::kForever);
}

} // namespace

void LevelGuide::Bind(Binder& bind)
{
    BIND_REQUIRED(levelInst, step1Go, step2Go, step3Go, step2HandTf, step3HandTf);
    BIND_HANDLERS(OnClickStep1);
}

void LevelGuide::OnCreate()
{
    for (const Ref<Node>& step : {step1Go, step2Go, step3Go})
        step->SetActive(false);
}

void LevelGuide::OnStart()
{
    // This stays readable after the start: Level checks it before it shows step 3.
    isShowGuide = OccupyDataMgr::GetLevelStarCount(levelInst->CfgId()) <= 0;
    if (isShowGuide)
        Begin();
}

void LevelGuide::HideStep2()
{
    step2Go->SetActive(false);
    step2Anim.Kill();
}

void Level1Guide::Begin()
{
    Tools::DelayTime(this, kBeat, [this] {
        // The level stands still behind the message until the tap on step 1 resumes it.
        levelInst->PausePlay();
        step1Go->SetActive(true);
    });
}

void Level1Guide::OnClickStep1()
{
    step1Go->SetActive(false);
    levelInst->ResumePlay();
    step2Go->SetActive(true);
    // A running gesture is killed before its handle is replaced, so two never pull at the same
    // hand.
    step2Anim.Kill();
    step2Anim = DragForever(step2HandTf, kFirstHome, kFirstNeutral);
}

void Level1Guide::OnSendOutTanks(const std::vector<Ref<Castle>>& sources)
{
    HideStep2();
    // Step 3 is done only when tanks leave from exactly two castles at once, which is what the
    // sweep shows. Sending from one castle leaves it up.
    if (sources.size() == 2) {
        step3Go->SetActive(false);
        step3Anim.Kill();
    }
}

void Level1Guide::ShowStep3()
{
    const Ref<Node> hand = step3HandTf;
    step3Go->SetActive(true);
    step3Anim.Kill();
    // The hand starts at home, crosses the castle just taken, turns from -23 to -132 degrees there
    // and goes on to the enemy, so that one stroke picks both sources.
    hand->SetAnchoredPosition(kFirstHome);
    hand->SetLocalRotation(kSweepStartAngle);
    step3Anim = Tweens::Sequence(hand)
                    .Then(Tweens::ToAnchoredPosition(hand, kFirstNeutral, kDragSeconds))
                    .Then(Tweens::ToRotation(hand, kSweepEndAngle, kBeat))
                    .Then(Tweens::ToAnchoredPosition(hand, kFirstEnemy, kDragSeconds))
                    .ThenWait(kBeat)
                    .SetRounds(Tween::kForever);
}

// Unlike the first level's lesson, this one never pauses play.
void Level2Guide::OnClickStep1()
{
    step1Go->SetActive(false);
    step2Go->SetActive(true);
    step2Anim.Kill();
    step2Anim = DoubleTapForever(step2HandTf);
}

void Level2Guide::OnSendOutTanks(const std::vector<Ref<Castle>>&)
{
    step3Go->SetActive(false);
}

void Level2Guide::ShowStep3()
{
    step3Go->SetActive(true);
    step3Anim = DragForever(step3HandTf, kSecondHome, kSecondEnemy);
}

} // namespace castle
