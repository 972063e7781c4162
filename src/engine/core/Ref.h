#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

template <class T>
class Ref;

// Anything that a Ref can point at, and that can own tweens, delays and listeners: they end when it does.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // How many objects exist, to find leaks.
    static std::size_t LiveCount();

private:
    template <class T>
    friend class Ref;

    // Outlives its object and serves the next one under a new generation.
    struct Slot {
        std::uint32_t generation = 0;
        Slot* nextFree = nullptr;
    };

    [[noreturn]] static void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

    static inline Slot* firstFreeSlot = nullptr;
    Slot* slot;
};

// A handle that does not keep its object alive. It tests false once the object is gone, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : object(target)
    {
        if (target != nullptr) {
            slot = static_cast<const Object*>(target)->slot;
            generation = slot->generation;
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object(other.Get()), slot(other.slot), generation(other.generation)
    {
    }

    // Null when the object is gone. Do not keep the pointer.
    T* Get() const { return slot != nullptr && slot->generation == generation ? object : nullptr; }

    T* operator->() const
    {
        T* target = Get();
        if (target == nullptr)
            Object::ThrowDeadRef(typeid(T*), slot != nullptr);
        return target;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object as a derived class, or nothing.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    // A handle whose object is gone equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* object = nullptr;
    const Object::Slot* slot = nullptr;
    std::uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

// Whose tween, delay or listener this is: `this`, or a Ref.
using Owner = Ref<const Object>;

// The owner of what static code starts. It lasts until the game is started afresh.
Owner RunOwner();
