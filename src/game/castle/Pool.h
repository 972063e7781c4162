#pragma once

#include "engine/scene/Prefab.h"

namespace castle {

// The idle copies of a template whose root is inactive and bears a T. It grows when it runs dry.
template <class T>
class Pool {
public:
    void Fill(Prefab source, Ref<Node> holder, int count)
    {
        prefab = std::move(source);
        parent = holder;
        while (std::ssize(idle) < count)
            idle.push_back(prefab.Make<T>(parent));
    }

    // It is still inactive.
    Ref<T> Take()
    {
        const Ref<T> taken = Peek();
        idle.pop_back();
        return taken;
    }

    // The one that is taken next.
    Ref<T> Peek()
    {
        Fill(prefab, parent, 1);
        return idle.back();
    }

    void PutBack(Ref<T> used)
    {
        used->node->SetActive(false);
        idle.push_back(used);
    }

private:
    Prefab prefab;
    Ref<Node> parent;
    std::vector<Ref<T>> idle;
};

} // namespace castle
