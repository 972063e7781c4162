#pragma once

#include "game/fx/Effect.h"

#include <deque>
#include <map>

// Shows effects by the name of their template, and keeps the ended ones for the next time. The battle's step ticks
// them.
class EffectManager {
public:
    // Without a parent it stands under the map's effect root. A flying effect takes its target, a Vec2, as parameter.
    // An unknown name is logged and gives nothing.
    static Ref<Effect> ShowEffect(const std::string& name, Vec2 position, Ref<Node> parent, float duration,
                                  Action onEnd = {}, const std::any& parameter = {});
    static Ref<Effect> ShowEffect(const std::string& name, Vec2 position, Action onEnd = {},
                                  const std::any& parameter = {});
    // For a template that need not exist.
    static Ref<Effect> TryShowEffect(const std::string& name, Vec2 position);

    static Ref<Effect> GetEffect(const std::string& name);
    static void Recycle(Ref<Effect> effect);
    static void Tick(float dt);
    // Removes every live effect; no end callback runs.
    static void Clear();

    static int LiveCount() { return static_cast<int>(effectsInScene.size()); }

private:
    static inline std::map<std::string, std::deque<Ref<Effect>>> effectCacheDict;
    static inline std::vector<Ref<Effect>> effectsInScene;
    static const class StaticReset reset;
};
