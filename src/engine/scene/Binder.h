#pragma once

#include "engine/assets/Field.h"
#include "engine/core/Args.h"
#include "engine/scene/Component.h"

#include <unordered_map>

// A component states what templates may set and call, once, in its Bind:
//
//     REGISTER_COMPONENT(BankPage);
//
//     void BankPage::Bind(Binder& bind)
//     {
//         BasePage::Bind(bind);
//         BIND_REQUIRED(textGold, btnCollect);
//         BIND_FIELDS(rollSeconds);
//         BIND_HANDLERS(OnClickCollect, MsgGoldChanged);
//     }
#define BIND_FIELDS(...) FOR_EACH(BIND_ONE_FIELD, __VA_ARGS__) static_assert(true)
#define BIND_REQUIRED(...) FOR_EACH(BIND_ONE_REQUIRED, __VA_ARGS__) static_assert(true)
#define BIND_HANDLERS(...) FOR_EACH(BIND_ONE_HANDLER, __VA_ARGS__) static_assert(true)
#define BIND_ONE_FIELD(member) bind.Add(Field(#member, member));
#define BIND_ONE_REQUIRED(member) bind.Add(Field(#member, member, true));
#define BIND_ONE_HANDLER(method) bind.Add(Handler::Of<&std::remove_pointer_t<decltype(this)>::method>(#method));

// Lets templates name a class, as it is spelled here. A class in a namespace is written <castle.Tower/>.
#define REGISTER_COMPONENT(Class)                                                                                      \
    static const ComponentType BIND_UNIQUE(componentType, __COUNTER__)(std::type_identity<Class>(), #Class)
#define BIND_UNIQUE(prefix, number) BIND_PASTE(prefix, number)
#define BIND_PASTE(prefix, number) prefix##number

// A method that is called by name. It takes no argument, or one of the type that its caller gives.
struct Handler {
    const char* name;
    void (*call)(Component& target, const std::any& argument);

    template <auto kMethod>
    static Handler Of(const char* name)
    {
        return {name, [](Component& target, const std::any& argument) { Call(kMethod, target, argument); }};
    }

    // Null when the component has none of that name.
    static const Handler* Find(Component& component, std::string_view name);

private:
    template <class Class, class Result, class... Parameter>
    static void Call(Result (Class::*method)(Parameter...), Component& target,
                     [[maybe_unused]] const std::any& argument)
    {
        static_assert(sizeof...(Parameter) <= 1);
        (static_cast<Class&>(target).*method)(Unbox<std::decay_t<Parameter>>(argument)...);
    }

    template <class Class, class Result, class... Parameter>
    static void Call(Result (Class::*method)(Parameter...) const, Component& target,
                     [[maybe_unused]] const std::any& argument)
    {
        (static_cast<Class&>(target).*method)(Unbox<std::decay_t<Parameter>>(argument)...);
    }
};

// Calls the handler of that name on every component of the node that has one, active or not.
void SendToNode(const Node& node, std::string_view handlerName, const std::any& argument);

// The fields and handlers of one component. Every component has the field "enabled".
class Binder {
public:
    explicit Binder(Component& component);

    void Add(Field field) { fields.push_back(field); }
    void Add(Handler handler) { handlers.push_back(handler); }

    void Read(const Element& element, const FieldScope& scope) const;
    void CopyFrom(const Binder& source, const CloneMap& clones) const;

private:
    friend struct Handler;

    std::vector<Field> fields;
    std::vector<Handler> handlers;
};

// A component class that templates can name.
struct ComponentType {
    template <class T>
    ComponentType(std::type_identity<T>, const char* className)
        : create([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
          isInstance([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; })
    {
        Register(typeid(T), className);
    }

    // Null when not registered.
    static const ComponentType* Named(const std::string& name);
    static const ComponentType* Of(const Component& component);

    std::string name;
    std::unique_ptr<Component> (*create)();
    bool (*isInstance)(const Component&);

private:
    void Register(const std::type_info& type, const char* className);
};

// The template that is being read, as one of its fields sees it.
class FieldScope {
public:
    using Ids = std::unordered_map<std::string, Node*>;

    FieldScope(const Ids& ids, Node& here, Node& root) : here(here), root(root), ids(ids) {}

    // "@id" is the node with that id, and "." the node that the field is on.
    static Node& Resolve(const FieldText& text);
    [[noreturn]] static void FailForLackOf(const std::type_info& type, const FieldText& text);

    Node& here;
    Node& root;

private:
    const Ids& ids;
};

// Which object of a cloned subtree is the copy of which.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies.emplace(original, copy); }
    // Null for an object outside the subtree.
    Object* Find(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

// "none" leaves a place in a list empty.
template <class T>
void ParseField(Ref<T>& field, const FieldText& text)
{
    if (text.value == "none")
        field = nullptr;
    else if constexpr (std::is_same_v<T, Node>)
        field = &FieldScope::Resolve(text);
    else if (!(field = FieldScope::Resolve(text).Get<T>()))
        FieldScope::FailForLackOf(typeid(T), text);
}

template <class T>
void RemapField(Ref<T>& field, const CloneMap& clones)
{
    if (Object* copy = clones.Find(field.Get()))
        field = static_cast<T*>(copy);
}
