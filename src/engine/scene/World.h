#pragma once

#include "engine/core/Event.h"

class Component;
class Node;

// All the nodes that exist, and the part of each frame in which they act.
class World {
public:
    static constexpr float kFixedStep = 0.02f;

    // The unnamed node above the top of the scene.
    static Node& Root();

    // After Time::BeginFrame and the input, before drawing: a scene change, starts, fixed steps, updates, routines
    // and tweens, after-updates, end-of-frame routines, destruction.
    static void Step();

    static Event<>& OnFixedStep();

    static void SetPaused(bool isPaused);

    // Asks whoever runs the frames to end the game after this one.
    static void RequestQuit();
    static bool IsQuitRequested();

    // Tells the components, destroys every node and resets all statics: the game can then be started afresh.
    static void Quit();

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    static void Enlist(Component& component);
    static void Doom(Ref<Object> nodeOrComponent);

    static void RunStarts();
    static void RunFixedSteps();
    static void RunUpdates(bool isLate);
    static void RunDestruction();
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    static void NotifyDestroyed(Component& component);
};
