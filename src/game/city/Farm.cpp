/*
 * Runs the house on an island or in the home city and the farmers who work around it. ReInitFarm
 * discards the old farmers and creates new ones with random delays, and Update moves them. Each
 * farmer asks for his next errand through FarmerGotoWork. SetIsFighting(true) freezes them under
 * panic marks, and when the house's own mark has blinked they are sent home; the last one in shuts
 * the door and empties the list. SetIsFighting(false) starts over. FarmerHouseInfo is a separate
 * bubble that pops open and shrinks away.
 */
#include "game/city/Farm.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/city/Farmer.h"
#include "game/frame/ResMgr.h"
#include "game/rules/Global.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(Farm);
REGISTER_COMPONENT(FarmerHouseInfo);

namespace {

constexpr int kPlayersFarmer = 8501;
constexpr int kEnemysFarmer = 899001;
constexpr Vec2 kInsideTheDoor{0, 0.1f};
constexpr Vec2 kPanicMarkScale{1.2f, 1};
constexpr float kLatestStart = 3;
constexpr float kHouseScaleSeconds = 0.35f;
constexpr float kBubbleSeconds = 0.25f;

} // namespace

void Farm::Bind(Binder& bind)
{
    BIND_REQUIRED(sprHouse, sprPanic, sprTree, sprGold);
    BIND_FIELDS(trees, golds);
}

void Farm::OnEnabled()
{
    for (const auto& farmer : farmers)
        farmer->Show();
}

void Farm::OnDisabled()
{
    for (const auto& farmer : farmers)
        farmer->Hide();
}

void Farm::Update()
{
    // The last farmer to get home from a fight empties the list, so each is held while he moves.
    for (int round = 0; round < Global::stageSpeedRatial; ++round) {
        // Indexed, with the size read again each time, because a Tick can end in Clear and leave
        // the list empty.
        for (std::size_t i = 0; i < farmers.size(); ++i)
            std::shared_ptr(farmers[i])->Tick(Time::Delta() * Global::moveSpeedRatial);
    }
}

// Must run before the farm can show panic, since it creates both the effect and the farmers. It
// leaves isFighting alone: while that is set, the new farmers get no work and the door is drawn
// closed.
void Farm::ReInitFarm(bool isPlayers)
{
    isPlayer = isPlayers;
    Clear();
    ShowOwnersHouse();

    if (!panicEffect) {
        panicEffect.emplace(sprPanic);
        dice.emplace(Random::Between(0, std::numeric_limits<int>::max()));
    }
    // A mark may still be blinking from an earlier panic.
    panicEffect->ShowPanicSpr(false);
    sprPanic->node->SetScale(kPanicMarkScale);

    for (int i = 0; i < farmerCount; ++i) {
        farmers.push_back(Farmer::Create(isPlayer ? kPlayersFarmer : kEnemysFarmer, FarmerView::Create(), this,
                                         sprHouse->node->Position() + kInsideTheDoor));
        FarmerGotoWork(*farmers.back(), dice->Between(0.0f, kLatestStart));
    }
    // OnDisabled has already passed for a farm that is not live, so the new views are hidden here;
    // OnEnabled shows them later.
    if (!IsLive())
        OnDisabled();
}

void Farm::ShowOwnersHouse()
{
    const std::string house = isPlayer ? "house1" : "house2";
    spDoorClose = ResMgr::GetFarmHouseSkin(house + "_1");
    spDoorOpen = ResMgr::GetFarmHouseSkin(house + "_2");
    sprHouse->SetSprite(isFighting ? spDoorClose : spDoorOpen);
}

void Farm::Clear()
{
    // The list is emptied before the farmers are removed, so code that runs during a removal finds
    // no farmers.
    for (const auto& farmer : std::exchange(farmers, {}))
        farmer->Remove();
}

// Does nothing during a fight, so a farmer whose rest at home ends then stays inside.
void Farm::FarmerGotoWork(Farmer& farmer, float delay)
{
    if (isFighting || (trees.empty() && golds.empty()))
        return;
    const Random::Override ownDice(*dice);
    // A tree is forced when there is no gold and gold when there are no trees. As one list has
    // entries by now, Pick never gets an empty one.
    const bool isTree = golds.empty() || (!trees.empty() && Random::Between(0, 2) == 0);
    farmer.GotoWork(Random::Pick(isTree ? trees : golds), isTree, isTree ? sprTree : sprGold, delay);
}

// Each swing takes 0.15 + 0.3 + 0.15 = 0.6 seconds, so three take 1.8, just as long as the farmer
// waits at the spot. The middle leg gets double time because it covers double the angle.
void Farm::ShakeAtcion(Ref<Node> spot, bool isFellingWood)
{
    constexpr int kSwings = 3;
    constexpr float kQuarterSwingSeconds = 0.15f;
    const float degrees = isFellingWood ? 1 : 2;
    const Tween shake = Tweens::Sequence(spot);
    for (int i = 0; i < kSwings; ++i) {
        shake.Then(Tweens::ToRotation(spot, degrees, kQuarterSwingSeconds).SetEasing(Ease::Linear))
            .Then(Tweens::ToRotation(spot, -degrees, 2 * kQuarterSwingSeconds).SetEasing(Ease::Linear))
            .Then(Tweens::ToRotation(spot, 0, kQuarterSwingSeconds).SetEasing(Ease::Linear));
    }
}

void Farm::SetIsFighting(bool fights)
{
    isFighting = fights;
    if (!fights)
        return ReInitFarm(isPlayer);

    for (const auto& farmer : farmers)
        farmer->SetIsPanic(true);
    if (panicEffect) {
        panicEffect->ShowPanicSpr(true, [this] {
            panicEffect->ShowPanicSpr(false);
            StartFight();
        });
    }
}

// Farmers already inside are skipped and report nothing, so the check after the loop closes the
// door when nobody had to walk.
void Farm::StartFight()
{
    for (const auto& farmer : farmers) {
        if (!farmer->IsInHouse())
            farmer->GotoHouse(false, [this] { CloseDoorIfAllInside(); });
    }
    CloseDoorIfAllInside();
}

void Farm::CloseDoorIfAllInside()
{
    // all_of is true for an empty list, hence the first test.
    if (!farmers.empty() && std::ranges::all_of(farmers, &Farmer::IsInHouse))
        CloseDoor();
}

void Farm::CloseDoor()
{
    sprHouse->SetSprite(spDoorClose);
    Clear();
}

void Farm::ChangeToPlayer()
{
    Tweens::Sequence(this)
        .Then(Tweens::ToScale(sprHouse->node, 0, kHouseScaleSeconds))
        .ThenCall([this] {
            // Swapped while the house is scaled to zero, so the change of skin isn't seen. The
            // farmers follow only when the house is back at full size.
            isPlayer = true;
            ShowOwnersHouse();
        })
        .Then(Tweens::ToScale(sprHouse->node, 1, kHouseScaleSeconds))
        .OnDone([this] { SetIsFighting(false); });
}

void FarmerHouseInfo::Bind(Binder& bind)
{
    BIND_HANDLERS(ShowAction);
}

void FarmerHouseInfo::ShowAction()
{
    if (node->IsActiveItself())
        return HideAction();
    // A shrink cut short by Hide could still be running, and its end would hide the bubble just
    // opened.
    tweenScale.Kill();
    node->SetActive(true);
    node->Child(0)->SetScale(0);
    tweenScale = Tweens::ToScale(node->Child(0), 1, kBubbleSeconds).SetEasing(Ease::OutBack);
}

// The node stays active until the shrink ends, so a second call meanwhile restarts the shrink from
// the current size.
void FarmerHouseInfo::HideAction()
{
    if (!node->IsActiveItself())
        return;
    tweenScale.Kill();
    tweenScale = Tweens::ToScale(node->Child(0), 0, kBubbleSeconds).OnDone([this] { Hide(); });
}
