#pragma once

#include <concepts>
#include <functional>

// How long a static's value holds.
enum class Lifetime {
    Scene, // until the scene is unloaded: pools of nodes
    Run,   // until the game is started afresh in this process
};

// Declared beside statics, it puts them back to their first values when their lifetime ends:
//     static inline const StaticReset reset{Lifetime::Scene, pool, shownCount};
class StaticReset {
public:
    StaticReset(Lifetime lifetime, std::function<void()> reset);

    template <class... T>
    requires(std::copyable<T>&&...) StaticReset(Lifetime lifetime, T&... statics)
    {
        (StaticReset(lifetime, [&statics, first = statics] { statics = first; }), ...);
    }

    // The end of a run is the end of its scene too.
    static void End(Lifetime lifetime);
};
