#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

std::string current;
std::shared_ptr<SceneLoad> pending;
std::vector<Ref<Node>> keptAlive;
const StaticReset reset(Lifetime::Run, current, pending, keptAlive);

// Test fixtures are named by their whole paths.
std::string PathOf(const std::string& name)
{
    for (const std::string& path : {"Scenes/" + name, name}) {
        if (Resources::FindFile(path, ".xml"))
            return path;
    }
    throw Error("there is no scene \"" + name + "\"");
}

} // namespace

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names = Resources::List("Scenes", ".xml");
    std::ranges::transform(names, names.begin(), Resources::NameOf);
    return names;
}

const std::string& Scenes::Current()
{
    return current;
}

void Scenes::Load(const std::string& name)
{
    LoadInBackground(name)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name)
{
    PathOf(name);
    return pending = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Scenes::LoadNow(const std::string& name)
{
    std::unique_ptr<Node> scene = Prefab::Load(PathOf(name)).BuildApart();
    current = name;

    for (const Ref<Node>& top : World::Root().Children()) {
        if (std::ranges::count(keptAlive, top) == 0)
            top->Destroy();
    }
    World::RunDestruction();
    StaticReset::End(Lifetime::Scene);
    Node::JoinChildren(*scene);
}

void Scenes::KeepAlive(Ref<Node> node)
{
    node->SetParent(nullptr);
    keptAlive.push_back(node);
}

// Reading takes a frame of its own, so that the running scene is seen before and after it. A scene that is broken
// throws out of the frame: the game cannot go on without it.
void Scenes::Step()
{
    if (!pending)
        return;
    if (pending->progress < SceneLoad::kReady) {
        Prefab::Load(PathOf(pending->sceneName));
        pending->progress = SceneLoad::kReady;
    } else if (pending->allowActivation) {
        const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
        LoadNow(load->sceneName);
        load->progress = 1;
    }
}
