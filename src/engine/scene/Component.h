#pragma once

#include "engine/scene/Node.h"

class Binder;

// A behaviour or a look on a node. The engine calls its hooks; an exception in one is logged and the game goes on.
class Component : public Object {
public:
    // Names the fields that a template may set and the handlers that it may call. See Binder.h.
    virtual void Bind(Binder&) {}

    // A disabled component gets no updates, and draws and catches nothing.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, and on a node that is active in the tree.
    bool IsLive() const { return isLive; }

    // Takes this component off its node at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> Get() const
    {
        return node->Get<T>();
    }

    // Set before the first hook runs.
    Ref<Node> node;

protected:
    // A subtree comes to life when it is switched on, made, or moved or loaded into the scene. All its nodes are
    // active before the first hook runs; then every new component in it is created, and only after that are they
    // enabled; they start before the next update. Each step goes parents first, and so does disabling. So OnEnabled
    // and OnStart may reach into the subtree, which is created by then (and enabled, by the start); OnCreate finds its
    // parents created but not its children, and leaves their components alone. A component that code adds to an
    // active node comes to life at once.

    // Once, when the node is first active in the scene. All fields of the template are set by then.
    virtual void OnCreate() {}
    // Whenever it comes to be active and enabled; OnDisabled whenever it stops being so.
    virtual void OnEnabled() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    // Only after OnCreate.
    virtual void OnDestroyed() {}

    // The game goes to the background or comes back; it is about to quit. Only while active and enabled.
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Binder;
    friend class Node;
    friend class World;

    // Each frame, while active and enabled. A class that does not override one is called once and never again.
    virtual void Update() { updates.isWanted = false; }
    virtual void AfterUpdate() { afterUpdates.isWanted = false; }

    // Only the first call while the node is active does anything.
    void Create();
    // Creates, enables or disables it to match its node and its own switch.
    void RefreshState();

    struct Subscription {
        bool isWanted = true;
        bool isListed = false;
    };
    Subscription updates;
    Subscription afterUpdates;

    bool enabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isLive = false;
};
