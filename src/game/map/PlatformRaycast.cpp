/*
 * Turns finger presses and releases on the map into down, up and click calls on touch zones. Each
 * frame a fresh press off the UI goes to Pick, which remembers a target zone and the press
 * position, and each lift goes to Release, which consumes both. All fingers share that one target
 * and start position.
 */
#include "game/map/PlatformRaycast.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Pointer.h"
#include "game/frame/InputUtils.h"

REGISTER_COMPONENT(PlatformClick);
REGISTER_COMPONENT(PlatformRaycast);

void PlatformClick::Bind(Binder& bind)
{
    BIND_FIELDS(Interactable);
}

void PlatformClick::Call(const Callback<Vec2>& callback, Vec2 point) const
{
    if (Interactable)
        callback(point);
}

void PlatformRaycast::OnCreate()
{
    gameCamera = Get<Camera>();
}

void PlatformRaycast::Update()
{
    for (const Touch& touch : InputUtils::Touches()) {
        if (touch.isWheel)
            continue;
        if (touch.HasBegun() && !Pointers::IsOverUi(touch.fingerId))
            Pick(touch);
        if (touch.HasEnded())
            Release(touch);
    }
}

void PlatformRaycast::Pick(const Touch& touch)
{
    const Vec2 point = gameCamera->ScreenToWorld(touch.position);
    const std::vector<Ref<Collider>> hits = Physics::AllAt(point);
    if (hits.empty())
        beginPos = touch.position;
    // Zones that are not interactable are passed over. If no hit qualifies, beginPos is left
    // alone, so the press does not count as an empty click.
    for (const Ref<Collider>& hit : hits) {
        const auto zone = hit->Get<PlatformClick>();
        if (zone && zone->Interactable) {
            target = zone;
            beginPos = touch.position;
            zone->OnTouchDown(point);
            Log::Debug(hit->node->Name());
            return;
        }
    }
}

void PlatformRaycast::Release(const Touch& touch)
{
    // Parking beginPos here makes the next release fail the distance test unless Pick has stored a
    // new start, for instance when the press was on the UI.
    constexpr Vec2 kFarFromAnyFinger = Vec2::All(1'000'000);
    const Vec2 point = gameCamera->ScreenToWorld(touch.position);
    const Ref<PlatformClick> zone = std::exchange(target, nullptr);
    const Vec2 travel = touch.position - std::exchange(beginPos, kFarFromAnyFinger);
    if (zone)
        zone->OnTouchUp(point);
    if (travel.SqrLength() < InputUtils::ClickTheadholdSqr)
        zone ? zone->OnTouchClicked(point) : OnClickEmpty(point);
}
