#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/reset_each_run.h"
#include "shell/common/delegate.h"

namespace qb {

enum class EventDefine { ConnectServer, ConnectServerFail, ConnectServerSuccess };

// The shell's event bus. All listeners of one event share a signature, and misuse throws.
// A listener stays until its owner removes it.
class EventManager {
public:
    struct ListenerException : std::logic_error {
        using logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using logic_error::logic_error;
    };

    static void AddListener(EventDefine eventType, const Delegate& handler);
    // Removes the last listener that equals `handler`, if there is one.
    static void RemoveListener(EventDefine eventType, const Delegate& handler);

    // Calls the listeners as they stand now, in the order in which they were added.
    template <class... Args>
    static void Broadcast(EventDefine eventType, const Args&... args) {
        for (const Delegate& listener : ListenersOf(eventType, typeid(std::function<void(Args...)>))) {
            listener.Invoke(args...);
        }
    }

    // Forgets every event that `PermanentMessages` does not list.
    static void Cleanup();

    static void OnListenerAdding(EventDefine eventType, const Delegate& listenerBeingAdded);
    static void OnListenerRemoving(EventDefine eventType, const Delegate& listenerBeingRemoved);
    static void OnListenerRemoved(EventDefine eventType);
    static BroadcastException CreateBroadcastSignatureException(EventDefine eventType);

    static inline std::map<EventDefine, std::vector<Delegate>> EventTable;
    static inline std::vector<EventDefine> PermanentMessages;

private:
    static std::vector<Delegate> ListenersOf(EventDefine eventType, std::type_index signature);

    static inline const ResetEachRun resets{EventTable, PermanentMessages};
};

}  // namespace qb
