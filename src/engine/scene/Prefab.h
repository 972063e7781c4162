#pragma once

#include "engine/scene/Node.h"

struct Blueprint;
struct Element;
struct FieldText;

// An object template: a subtree described in XML, from which any number of copies are made. See docs/templates.md.
class Prefab {
public:
    Prefab() = default;

    // By resource path, which may leave out a leading "Prefabs/". Tests false when there is no such template; throws
    // when it is broken.
    static Prefab Load(std::string_view path);
    static std::vector<Prefab> LoadAll(std::string_view folder);
    static Prefab Parse(std::string_view xml);

    explicit operator bool() const { return blueprint != nullptr; }
    // The last piece of its path, which is also the name of its copies unless it gives another.
    const std::string& Name() const;

    // The copy's components are created and enabled before this returns, if it is active there.
    Ref<Node> Make(Ref<Node> parent = {}) const;

    // The same, giving a component of the copy's root. Throws when it has none.
    template <class T>
    Ref<T> Make(Ref<Node> parent = {}) const
    {
        return &*Make(parent)->Get<T>();
    }

    // Builds a copy that never joins the scene, so that no hook runs, to find the template's faults.
    std::unique_ptr<Node> BuildApart() const;

private:
    const Blueprint& Require() const;

    std::shared_ptr<const Blueprint> blueprint;
};

void ParseField(Prefab& field, const FieldText& text);
