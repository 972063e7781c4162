/*
 * Reads the handlers that a template wires to a control, and calls them. ParseField strips each
 * item of its constant and its node, then splits the rest at the last dot into class and handler.
 * Targets are looked up while parsing, so CallHandlers only has to skip those that have gone
 * since.
 */
#include "engine/scene/Signal.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"

namespace {

Component* FindOn(const Node& node, const ComponentType& type)
{
    for (const auto& component : node.Components()) {
        if (type.isInstance(*component))
            return component.get();
    }
    return nullptr;
}

Component* FindNearest(const FieldScope& scope, const ComponentType& type)
{
    // The search begins at the control's own node and climbs to the top before it tries the whole
    // template.
    for (Ref<Node> node = &scope.here; node; node = node->Parent()) {
        if (Component* found = FindOn(*node, type))
            return found;
    }
    for (const Ref<Component>& component : scope.root.GetAllInSubtree<Component>()) {
        if (type.isInstance(*component))
            return component.Get();
    }
    return nullptr;
}

// Cuts the parentheses off `call`: "RechargePage.OnClickTab(2)" leaves "RechargePage.OnClickTab"
// and gives the int 2. An empty result means that the handler gets the control's own value.
std::any TakeConstant(std::string_view& call, const FieldText& text)
{
    const std::size_t open = call.find('(');
    if (open == std::string_view::npos || !call.ends_with(')'))
        return {};
    const FieldText constant{call.substr(open + 1, call.size() - open - 2), text.attribute};
    call = call.substr(0, open);
    // Whole numbers are tried first, so "1" is an int and never a bool.
    if (const std::optional<int> number = ParseInt(constant.value))
        return *number;
    bool flag = false;
    ParseField(flag, constant);
    return flag;
}

// Cuts the node and its colon off `call`. Null means that no node was named and the nearest
// component is to be searched for.
const Node* TakeNode(std::string_view& call, const FieldText& text)
{
    const std::size_t colon = call.find(':');
    if (colon == std::string_view::npos)
        return nullptr;
    const Node& node = FieldScope::Resolve({call.substr(0, colon), text.attribute, text.scope});
    call.remove_prefix(colon + 1);
    return &node;
}

} // namespace

void ParseField(Wiring& field, const FieldText& text)
{
    field.wires.clear();
    for (const FieldText& item : text.Items(false)) {
        std::string_view call = item.value;
        std::any constant = TakeConstant(call, item);
        const Node* node = TakeNode(call, item);

        const std::size_t dot = call.rfind('.');
        const ComponentType* type = ComponentType::Named(std::string(call.substr(0, dot)));
        if (type == nullptr || item.scope == nullptr)
            item.Fail("names no component class");
        Component* target = node != nullptr ? FindOn(*node, *type) : FindNearest(*item.scope, *type);
        if (target == nullptr)
            item.Fail("finds no " + type->name);
        const Handler* handler = Handler::Find(*target, call.substr(dot + 1));
        if (handler == nullptr)
            item.Fail("is not a bound handler");
        field.wires.push_back({target, handler, std::move(constant)});
    }
}

void Wiring::Remap(const CloneMap& clones)
{
    // Only the target differs between a clone and its original; handler and constant stay.
    for (Wire& wire : wires)
        RemapField(wire.target, clones);
}

void Wiring::CallHandlers(const std::any& value) const
{
    for (const Wire& wire : wires) {
        if (wire.target)
            wire.handler->call(*wire.target, wire.constant.has_value() ? wire.constant : value);
    }
}
