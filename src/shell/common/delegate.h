#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

namespace qb {

// A listener of any signature: a method bound to its target.
class Delegate {
public:
    bool operator==(const Delegate& other) const { return target == other.target && method == other.method; }

    std::type_index Signature() const { return call.type(); }
    // "Callback", or "Callback`1" for one argument.
    std::string TypeName() const { return arity == 0 ? "Callback" : "Callback`" + std::to_string(arity); }

    // The arguments must be those of the listener's signature.
    template <class... Args>
    void Invoke(const Args&... args) const {
        std::any_cast<const std::function<void(Args...)>&>(call)(args...);
    }

protected:
    template <class Target, class... Args>
    Delegate(Target* self, void (Target::*member)(Args...))
        : target(self),
          method(reinterpret_cast<const char*>(&member), sizeof member),
          call(std::function<void(Args...)>(std::bind_front(member, self))),
          arity(sizeof...(Args)) {}

private:
    const void* target;
    std::string method;  // the member pointer's bytes, since pointers into different classes do not compare
    std::any call;
    std::size_t arity;
};

// Two callbacks are equal when they have the same target and the same method.
template <class... Args>
class Callback : public Delegate {
public:
    template <class Target>
    Callback(Target* self, void (Target::*member)(Args...)) : Delegate(self, member) {}
};

template <class Target, class... Args>
Callback(Target*, void (Target::*)(Args...)) -> Callback<Args...>;

}  // namespace qb
