/*
 * Drives the frame and owns the lists behind it. Components enter the start and update lists
 * through Enlist, objects to be destroyed enter through Doom, and Step works through them in a
 * fixed order, with destruction last. The lists hold Refs, which are tested before use because an
 * object may be gone by its turn. Hooks run inside Guarded.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace {

std::vector<Ref<Component>> starting;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Object>> doomed;
// Frame time that has not yet been spent on fixed steps.
float fixedTimeOwed = 0;
bool isQuitRequested = false;
const StaticReset reset(Lifetime::Run, fixedTimeOwed, isQuitRequested);

template <class Function>
void ForEachLiveComponent(Function function)
{
    for (const Ref<Component>& component : World::Root().GetAllInSubtree<Component>()) {
        if (component->IsLive())
            Guarded([&] { function(*component); });
    }
}

} // namespace

Node& World::Root()
{
    // Never freed, so that no component is destroyed after the statics that it uses.
    static Node* root = [] {
        auto* node = new Node("");
        // The root has no parent to make it active, so the flag is set by hand.
        node->isActiveInTree = true;
        return node;
    }();
    return *root;
}

void World::Step()
{
    Scenes::Step();
    RunStarts();
    RunFixedSteps();
    RunUpdates(false);
    Routine::ResumeAll(Routine::Phase::Update);
    Tweens::Advance(TweenClock::Frame, Time::Delta());
    // Components that appeared during the updates, routines or tweens start here, in time for
    // their first AfterUpdate. Their first Update comes in the next frame.
    RunStarts();
    RunUpdates(true);
    Routine::ResumeAll(Routine::Phase::EndOfFrame);
    RunDestruction();
}

Event<>& World::OnFixedStep()
{
    static Event<> event;
    return event;
}

void World::SetPaused(bool isPaused)
{
    ForEachLiveComponent([&](Component& component) { component.OnAppPause(isPaused); });
}

void World::RequestQuit()
{
    isQuitRequested = true;
}

bool World::IsQuitRequested()
{
    return isQuitRequested;
}

void World::Quit()
{
    ForEachLiveComponent([](Component& component) { component.OnAppQuit(); });
    // OnDestroyed may create new top nodes, so this repeats until none are left.
    while (Root().ChildCount() > 0) {
        Root().DestroyChildren();
        RunDestruction();
    }
    StaticReset::End(Lifetime::Run);
}

void World::Enlist(Component& component)
{
    // A component may be listed here more than once before it starts; RunStarts still calls
    // OnStart a single time.
    if (!component.isStarted)
        starting.push_back(&component);
    // The isListed flag prevents a second entry, which would mean two updates in a frame.
    if (component.updates.isWanted && !std::exchange(component.updates.isListed, true))
        updating.push_back(&component);
    if (component.afterUpdates.isWanted && !std::exchange(component.afterUpdates.isListed, true))
        lateUpdating.push_back(&component);
}

void World::Doom(Ref<Object> nodeOrComponent)
{
    doomed.push_back(nodeOrComponent);
}

// Hooks add to these lists while they are walked, hence the indexes here and below.
void World::RunStarts()
{
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // The exchange comes last, so a component that is not live is dropped without being
        // marked, and can be enlisted again later.
        if (component != nullptr && component->isLive && !std::exchange(component->isStarted, true))
            Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void World::RunFixedSteps()
{
    // The remainder carries over: a delta of 0.05 runs two steps and leaves 0.01 for the next
    // frame.
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= kFixedStep; fixedTimeOwed -= kFixedStep) {
        Guarded([] { OnFixedStep()(); });
        Routine::ResumeAll(Routine::Phase::FixedStep);
    }
}

void World::RunUpdates(bool isLate)
{
    std::vector<Ref<Component>>& listed = isLate ? lateUpdating : updating;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i].Get();
        if (component != nullptr && component->isLive && component->isStarted)
            Guarded([&] { isLate ? component->AfterUpdate() : component->Update(); });
    }
    // Entries are removed only after the walk, so that the indexes hold. Clearing isListed lets
    // Enlist add the component again.
    std::erase_if(listed, [&](const Ref<Component>& component) {
        if (!component)
            return true;
        Component::Subscription& subscription = isLate ? component->afterUpdates : component->updates;
        subscription.isListed = component->isLive && subscription.isWanted;
        return !subscription.isListed;
    });
}

void World::RunDestruction()
{
    // What OnDestroyed dooms is appended to the list and goes in this same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (const Ref<Node> node = doomed[i].As<Node>())
            DestroyNow(*node);
        else if (const Ref<Component> component = doomed[i].As<Component>())
            DestroyNow(*component);
    }
    doomed.clear();
}

void World::DestroyNow(Node& node)
{
    node.SetActive(false);
    // Every component is told while the subtree is still in place, hence Detach at the end.
    for (const Ref<Component>& component : node.GetAllInSubtree<Component>())
        NotifyDestroyed(*component);
    node.Detach();
}

void World::DestroyNow(Component& component)
{
    component.SetEnabled(false);
    NotifyDestroyed(component);
    // This drops the node's hold on the component, so the reference must not be used afterwards.
    std::erase_if(component.node->components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::NotifyDestroyed(Component& component)
{
    // A component that was never created is not told of its end.
    if (component.isCreated)
        Guarded([&] { component.OnDestroyed(); });
}
