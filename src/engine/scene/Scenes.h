#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class Node;

// A scene that is being loaded beside the running one.
struct SceneLoad {
    // The progress at which it is ready and waits to be let in.
    static constexpr float kReady = 0.9f;

    std::string sceneName;
    float progress = 0;
    bool allowActivation = true;
};

// A scene is a template under "Scenes/" whose children become the top nodes. One scene runs at a time.
class Scenes {
public:
    static std::vector<std::string> Names();
    static const std::string& Current();

    // Replaces the running scene at the start of the next frame. Throws when there is no such scene.
    static void Load(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    // Only between frames. Throws when the scene is broken.
    static void LoadNow(const std::string& name);

    // Moves the node to the top, where it stays through every scene change.
    static void KeepAlive(Ref<Node> node);

private:
    friend class World;

    static void Step();
};
