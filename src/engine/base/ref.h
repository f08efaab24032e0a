#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace qb {

// Thrown by following a Ref whose target is gone or was never set.
class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

// Base of whatever a Ref can point to or a subscription can belong to. A copy is a new identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    // How the log names this object.
    virtual std::string DebugName() const;

private:
    template <class>
    friend class Ref;

    // One counter per slot, raised when the slot's object goes. Slot 0 belongs to empty Refs.
    static constexpr std::uint32_t kEmptyGeneration = 0;
    static std::uint32_t* generations;

    std::uint32_t slot;
    std::uint32_t generation;
};

// A type's name without namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// A pointer that reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) *this = Ref(target, *target);
    }
    // For a target that is not Tracked itself, such as an interface, and lives as long as `owner`.
    Ref(T* target, const Tracked& owner) : target(target), slot(owner.slot), generation(owner.generation) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), slot(other.slot), generation(other.generation) {}

    // Null when empty. The pointer is good until the current callback ends or the routine next waits.
    T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
    T* operator->() const {
        T* live = Get();
        if (!live) ThrowEmptyRef(typeid(T*));
        return live;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same object as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(Get());
        result.slot = slot;
        result.generation = generation;
        return result;
    }

    // All empty Refs are equal, whatever they once held.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = Tracked::kEmptyGeneration;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace qb
