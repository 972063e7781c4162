#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

[[noreturn]] void ThrowWrongType(const std::type_info& wanted, const std::type_info& found);

// The value in an untyped box, which must be of exactly that type.
template <class T>
const T& Unbox(const std::any& box)
{
    const T* value = std::any_cast<T>(&box);
    if (value == nullptr)
        ThrowWrongType(typeid(T), box.type());
    return *value;
}

// The untyped data of a message or a page, read back by position and exact type:
//     Args{id, true}.Get<int>(0)
// A text literal is kept as a std::string. Pass objects as a Ref or a shared_ptr; a bare pointer does not compile.
class Args {
public:
    Args() = default;

    template <class... T>
    requires(sizeof...(T) > 0 && !(std::is_same_v<std::decay_t<T>, Args> || ...)) Args(T&&... given)
    {
        (Add(std::forward<T>(given)), ...);
    }

    template <class T>
    requires(!std::is_pointer_v<T>) void Add(T value) { values.emplace_back(std::move(value)); }
    void Add(const char* text) { values.emplace_back(std::string(text)); }

    // Throws when absent or of another type.
    template <class T>
    const T& Get(int index) const
    {
        return Unbox<T>(values.at(index));
    }

    // Null when absent or of another type.
    template <class T>
    const T* Find(int index) const
    {
        return index >= 0 && index < Count() ? std::any_cast<T>(&values[index]) : nullptr;
    }

    const std::any& operator[](int index) const { return values.at(index); }
    int Count() const { return static_cast<int>(values.size()); }
    bool IsEmpty() const { return values.empty(); }

private:
    std::vector<std::any> values;
};
