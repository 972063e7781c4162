#pragma once

#include "engine/core/Statics.h"

#include <memory>

// The one T of the run, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        static std::unique_ptr<T> instance;
        static const StaticReset reset{Lifetime::Run, [] { instance.reset(); }};
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }
};
