#pragma once

#include <memory>
#include <mutex>

#include "engine/base/reset_each_run.h"

// In a namespace of its own, because the game has a component base of the same name.
namespace qb::common {

// Gives the plain class T one instance, made on first use and kept until the engine shuts down.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static std::mutex _lock;
        static std::shared_ptr<T> instance;
        [[maybe_unused]] static const ResetEachRun resets{instance};

        const std::scoped_lock guard(_lock);
        if (!instance) instance = std::make_shared<T>();
        return *instance;
    }

protected:
    Singleton() = default;
};

}  // namespace qb::common
