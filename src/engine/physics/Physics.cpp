/*
 * Keeps the list of enabled colliders, answers point and line queries from it, and tracks which
 * sensors touch what. At each fixed step UpdateContacts finds the present overlaps, ends the
 * contacts that are gone, then begins the new ones. A collider that leaves has its contacts ended
 * at once by Remove. Listeners run in the middle of this and may disable or destroy colliders, so
 * contacts are recorded or removed before anyone is told.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    bool Involves(const Collider& collider) const { return first.Get() == &collider || second.Get() == &collider; }
    // The order of the pair counts, so FindContacts must name a lasting pair the same way round at
    // each step.
    bool operator==(const Contact& other) const { return first == other.first && second == other.second; }
};

// A collider's shape for one step, so that it is not worked out again for each pair.
struct Placed {
    Collider* collider;
    Outline outline;
    Rect bounds;
};

// A collider takes itself out of both before it is freed.
std::vector<Collider*> colliders;
SafeList<Contact> contacts;
// Whether UpdateContacts is already added to the fixed step. It is reset with the run, as the
// subscription belongs to RunOwner.
bool isWatchingTriggers = false;
const StaticReset reset(Lifetime::Run, isWatchingTriggers);

using Hook = void (OverlapListener::*)(Collider&);

void Tell(const Collider& collider, Hook hook, Collider& other)
{
    const auto& components = collider.node->Components();
    // By index and with a fresh size each time, since a listener may add components to the node.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<OverlapListener*>(components[i].get());
        if (listener != nullptr && components[i]->IsEnabled())
            Guarded([&] { (listener->*hook)(other); });
    }
}

void Begin(const Contact& contact)
{
    // A listener told earlier in this step may have removed either collider after the pair was
    // found.
    if (!contact.first->IsLive() || !contact.second->IsLive())
        return;
    // Recorded before the listeners hear of it: if one disables a collider, Remove finds the
    // contact and ends it.
    contacts.Add(contact);
    Tell(*contact.first, &OverlapListener::OnOverlapBegin, *contact.second);
    // The first listener may have ended the contact already, and the second must not be left believing in it.
    if (contacts.Contains(contact))
        Tell(*contact.second, &OverlapListener::OnOverlapBegin, *contact.first);
}

void End(const Contact& contact)
{
    // Taken out first, so that a listener which disables a collider here does not cause a second
    // end.
    contacts.Remove(contact);
    Tell(*contact.first, &OverlapListener::OnOverlapEnd, *contact.second);
    Tell(*contact.second, &OverlapListener::OnOverlapEnd, *contact.first);
}

bool Senses(const Collider& sensor, const Collider& other)
{
    // Colliders on the same node never sense each other, which also rules out a sensor meeting
    // itself.
    return sensor.isSensor && sensor.node != other.node && sensor.meets.Has(other.node->Layer());
}

bool AreApart(const Rect& a, const Rect& b)
{
    // Bounds that just touch are not apart; the exact test decides about them.
    return a.min.x > b.Max().x || b.min.x > a.Max().x || a.min.y > b.Max().y || b.min.y > a.Max().y;
}

void FindContacts(std::vector<Contact>& found)
{
    static std::vector<Placed> placed;
    placed.clear();
    for (Collider* collider : colliders) {
        const Outline outline = collider->WorldOutline();
        placed.push_back({collider, outline, outline.Bounds()});
    }
    for (const Placed& sensor : placed) {
        if (!sensor.collider->isSensor)
            continue;
        for (const Placed& other : placed) {
            if (AreApart(sensor.bounds, other.bounds) || !Senses(*sensor.collider, *other.collider))
                continue;
            // Two sensors that sense each other would turn up twice. With sensors at places 0 and
            // 2, the pass of 0 records the pair and the pass of 2 skips it. The addresses can be
            // compared because both lie in the same vector.
            const bool isFoundAlready = &other < &sensor && Senses(*other.collider, *sensor.collider);
            if (!isFoundAlready && Geometry::Overlap(sensor.outline, other.outline))
                found.push_back({sensor.collider, other.collider});
        }
    }
}

void UpdateContacts()
{
    static std::vector<Contact> found;
    found.clear();
    // Without a sensor no outlines are built, and the empty result ends whatever contacts remain.
    if (std::ranges::any_of(colliders, &Collider::isSensor))
        FindContacts(found);

    contacts.ForEachPresent([](const Contact& contact) {
        if (std::ranges::find(found, contact) == found.end())
            End(contact);
    });
    for (const Contact& contact : found) {
        if (!contacts.Contains(contact))
            Begin(contact);
    }
}

bool Covers(const Collider& collider, Vec2 point, LayerSet layers)
{
    return layers.Has(collider.node->Layer()) && collider.Contains(point);
}

} // namespace

std::vector<Ref<Collider>> Physics::AllAt(Vec2 point, LayerSet layers)
{
    std::vector<Ref<Collider>> hits;
    for (Collider* collider : colliders) {
        if (Covers(*collider, point, layers))
            hits.push_back(collider);
    }
    // The stable sort keeps colliders of equal priority in list order.
    std::ranges::stable_sort(hits, std::greater(), [](const Ref<Collider>& hit) { return hit->priority; });
    return hits;
}

Ref<Collider> Physics::FirstAt(Vec2 point, LayerSet layers)
{
    Collider* best = nullptr;
    for (Collider* collider : colliders) {
        // A strictly higher priority is needed, so the earliest of equals wins, as in AllAt. The
        // costly shape test comes last and is skipped for colliders that could not win.
        if ((best == nullptr || collider->priority > best->priority) && Covers(*collider, point, layers))
            best = collider;
    }
    return best;
}

std::optional<LineHit> Physics::FirstHitOnLine(Vec2 from, Vec2 to, LayerSet layers)
{
    std::optional<LineHit> nearest;
    float nearestFraction = 0;
    for (Collider* collider : colliders) {
        if (!layers.Has(collider->node->Layer()))
            continue;
        const std::optional<float> fraction = Geometry::Cast(collider->WorldOutline(), from, to);
        // On equal fractions the collider enabled earlier stays.
        if (fraction && (!nearest || *fraction < nearestFraction)) {
            nearestFraction = *fraction;
            // On a line from (0, 0) to (10, 0), a fraction of 0.3 gives the point (3, 0).
            nearest = {collider, Math::Lerp(from, to, *fraction)};
        }
    }
    return nearest;
}

void Physics::Add(Collider& collider)
{
    colliders.push_back(&collider);
    // The exchange returns the old value, so just the first collider of a run subscribes.
    if (!std::exchange(isWatchingTriggers, true))
        World::OnFixedStep().Add(RunOwner(), UpdateContacts);
}

void Physics::Remove(Collider& collider)
{
    // Off the list before its contacts end, so listeners that query Physics no longer meet it.
    std::erase(colliders, &collider);
    contacts.ForEachPresent([&](const Contact& contact) {
        if (contact.Involves(collider))
            End(contact);
    });
}
