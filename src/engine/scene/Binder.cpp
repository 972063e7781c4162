/*
 * Connects the names in templates to component classes, their fields and their methods.
 * Registration fills two lookup tables, by name and by type. A Binder runs a component's Bind to
 * collect its fields, which are then read from an element or copied from another binder, and its
 * handlers, which are kept per class and called by name.
 */
#include "engine/scene/Binder.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <typeindex>

namespace {

struct Registry {
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& Types()
{
    // Made on first use, because components register from static objects in other files, whose
    // order of construction is not fixed.
    static Registry registry;
    return registry;
}

template <class Map>
typename Map::mapped_type FindOrNull(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

const Handler* Handler::Find(Component& component, std::string_view name)
{
    // The first component of a class is bound for all of them: a handler holds no component, but
    // is given its target with each call.
    static std::unordered_map<std::type_index, std::vector<Handler>> ofClasses;
    const auto [entry, isNew] = ofClasses.try_emplace(typeid(component));
    if (isNew)
        entry->second = Binder(component).handlers;
    for (const Handler& handler : entry->second) {
        if (handler.name == name)
            return &handler;
    }
    return nullptr;
}

void SendToNode(const Node& node, std::string_view handlerName, const std::any& argument)
{
    // By index, with the size read anew, since a handler that adds a component could invalidate an
    // iterator.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (const Handler* handler = Handler::Find(component, handlerName))
            Guarded([&] { handler->call(component, argument); });
    }
}

Binder::Binder(Component& component)
{
    Add(Field("enabled", component.enabled));
    component.Bind(*this);
}

void Binder::Read(const Element& element, const FieldScope& scope) const
{
    Field::ReadAll(fields, element, &scope);
}

void Binder::CopyFrom(const Binder& source, const CloneMap& clones) const
{
    // Fields are paired by position, so both components must bind the same ones in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].CopyFrom(source.fields.at(i), clones);
}

void ComponentType::Register(const std::type_info& type, const char* className)
{
    // "castle::Tower" is registered as "castle.Tower".
    name = ReplaceAll(className, "::", ".");
    if (!Types().byName.emplace(name, this).second)
        throw Error("two component classes are named " + name);
    Types().byType.emplace(type, this);
}

const ComponentType* ComponentType::Named(const std::string& name)
{
    return FindOrNull(Types().byName, name);
}

const ComponentType* ComponentType::Of(const Component& component)
{
    // Goes by the exact class: an unregistered subclass of a registered one gives null.
    return FindOrNull(Types().byType, typeid(component));
}

Node& FieldScope::Resolve(const FieldText& text)
{
    if (text.scope != nullptr && text.value == ".")
        return text.scope->here;
    if (text.scope == nullptr || !text.value.starts_with('@'))
        text.Fail("is not an @id");
    // "@gold" is looked up as "gold".
    Node* node = FindOrNull(text.scope->ids, std::string(text.value.substr(1)));
    if (node == nullptr)
        text.Fail("is the id of no node");
    return *node;
}

void FieldScope::FailForLackOf(const std::type_info& type, const FieldText& text)
{
    text.Fail("has no " + Demangle(type.name()));
}

Object* CloneMap::Find(const Object* original) const
{
    return FindOrNull(copies, original);
}
