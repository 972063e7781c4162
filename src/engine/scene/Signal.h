#pragma once

#include "engine/core/Event.h"

#include <any>
#include <vector>

class CloneMap;
class Component;
struct FieldText;
struct Handler;

// The handlers that a template has wired to a control, parted by spaces:
//     "BankPage.OnClickCollect"       on the nearest such component at or above the control, else the template's first
//     "@bar:TopBarPage.OnClickGold"   on that node
//     "RechargePage.OnClickTab(2)"    with a whole number, or true or false, in place of the control's value
class Wiring {
public:
    friend void ParseField(Wiring& field, const FieldText& text);
    void Remap(const CloneMap& clones);

protected:
    void CallHandlers(const std::any& value) const;

private:
    struct Wire {
        Ref<Component> target;
        const Handler* handler;
        std::any constant;
    };
    std::vector<Wire> wires;
};

// An event of a control, with at most one value. It calls the wired handlers, then the listeners that code has added.
template <class... Value>
class Signal : public Wiring, public Event<Value...> {
public:
    void operator()(Value... value)
    {
        CallHandlers(std::any(value...));
        Event<Value...>::operator()(value...);
    }
};

// A clone has the wires of its original, but not its listeners.
template <class... Value>
void RemapField(Signal<Value...>& field, const CloneMap& clones)
{
    field.Remap(clones);
    field.Clear();
}
