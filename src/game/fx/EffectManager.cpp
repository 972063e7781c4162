/*
 * Lends out effects by template name and takes them back. ShowEffect reuses a waiting effect or
 * makes one, then initialises, activates and lists it. Tick steps the listed ones, and an ended
 * effect comes back through Effect::Remove to Recycle, which moves it from the live list to the
 * queue of its name.
 */
#include "game/fx/EffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"

const StaticReset EffectManager::reset(Lifetime::Scene, effectCacheDict, effectsInScene);

Ref<Effect> EffectManager::ShowEffect(const std::string& name, Vec2 position, Ref<Node> parent, float duration,
                                      Action onEnd, const std::any& parameter)
{
    const Ref<Effect> effect = GetEffect(name);
    if (!effect) {
        Log::Missing("no effect named " + name);
        return nullptr;
    }
    effect->Init(parent ? parent : Game::islandMgr->tranEffectRoot, position, duration, std::move(onEnd), parameter);
    effect->node->SetActive(true);
    // Recycle files the effect under its node's name, so that name must equal the key that
    // GetEffect looks up.
    effect->node->SetName(name);
    effectsInScene.push_back(effect);
    return effect;
}

Ref<Effect> EffectManager::ShowEffect(const std::string& name, Vec2 position, Action onEnd, const std::any& parameter)
{
    return ShowEffect(name, position, nullptr, 0, std::move(onEnd), parameter);
}

Ref<Effect> EffectManager::TryShowEffect(const std::string& name, Vec2 position)
{
    return ResMgr::GetEffect(name) ? ShowEffect(name, position) : nullptr;
}

Ref<Effect> EffectManager::GetEffect(const std::string& name)
{
    if (auto& waiting = effectCacheDict[name]; !waiting.empty()) {
        const Ref<Effect> oldest = waiting.front();
        waiting.pop_front();
        return oldest;
    }
    const Prefab prefab = ResMgr::GetEffect(name);
    return prefab ? prefab.Make<Effect>() : nullptr;
}

void EffectManager::Recycle(Ref<Effect> effect)
{
    // The node's own active flag tells a live effect from a pooled one. Queued twice, the same
    // effect would be handed to two callers.
    if (!effect->node->IsActiveItself()) {
        Log::Error("Recycle 特效已经回收..." + effect->Id());
        return;
    }
    std::erase(effectsInScene, effect);
    effect->node->SetActive(false);
    // Under the map's effect root, a pooled effect no longer dies with the parent it was shown
    // under.
    effect->node->SetParentKeepingLocal(Game::islandMgr->tranEffectRoot);
    effectCacheDict[effect->Id()].push_back(effect);
}

void EffectManager::Tick(float dt)
{
    // An effect dies with the parent that it was shown under.
    std::erase(effectsInScene, nullptr);
    // Going backwards, an effect that recycles itself shifts only those already ticked. The index
    // is checked again because one tick may remove several: if index 4 of five removes three,
    // indices 3 and 2 are passed over.
    for (std::size_t i = effectsInScene.size(); i-- > 0;) {
        if (i < effectsInScene.size())
            effectsInScene[i]->Tick(dt);
        else
            Log::Error("特效越界");
    }
}

void EffectManager::Clear()
{
    std::erase(effectsInScene, nullptr);
    for (std::size_t i = effectsInScene.size(); i-- > 0;)
        effectsInScene[i]->Remove();
}
