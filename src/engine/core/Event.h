#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeList.h"

// Something that happens, with any number of listeners. A listener is dropped when its owner is gone.
template <class... Parameters>
class Event {
public:
    void Add(Owner owner, Callback<Parameters...> listener)
    {
        listeners.RemoveIf([](const Listener& other) { return !other.owner; });
        listeners.Add({owner, std::move(listener)});
    }

    // Removes every listener of that owner.
    void Remove(Owner owner)
    {
        listeners.RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { listeners.Clear(); }

    void operator()(Parameters... arguments)
    {
        listeners.ForEachPresent([&](const Listener& listener) {
            if (listener.owner)
                listener.callback(arguments...);
        });
    }

private:
    struct Listener {
        Owner owner;
        Callback<Parameters...> callback;
    };
    SafeList<Listener> listeners;
};
