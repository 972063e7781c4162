#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A stored function that may replace or clear itself while it runs. Calling an empty one does nothing.
template <class... Parameters>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, Callback> && std::is_invocable_v<Function&, Parameters...>)
        Callback(Function function)
        : target(std::make_shared<Target>(std::move(function)))
    {
        if (!*target)
            target.reset();
    }

    void operator()(Parameters... arguments) const
    {
        if (const auto running = target)
            (*running)(arguments...);
    }

    // Clears the callback, then calls it: it runs once, and may set its successor.
    void CallOnce(Parameters... arguments) { std::exchange(*this, nullptr)(arguments...); }

    explicit operator bool() const { return target != nullptr; }

private:
    using Target = std::function<void(Parameters...)>;
    std::shared_ptr<Target> target;
};

using Action = Callback<>;
