/*
 * Keeps the listeners of each event in a static table and checks them against one another by
 * signature, the first listener standing for the rest. Adding checks before it appends, and
 * removing checks, erases and then drops the event once its list is empty, so an event with an
 * entry normally has a listener. A broadcast fetches its list through ListenersOf. The table has
 * no lock.
 */
#include "shell/common/event_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/enum_names.h"

namespace qb {

void EventManager::AddListener(EventDefine eventType, const Delegate& handler) {
    OnListenerAdding(eventType, handler);
    EventTable[eventType].push_back(handler);
}

void EventManager::RemoveListener(EventDefine eventType, const Delegate& handler) {
    OnListenerRemoving(eventType, handler);
    std::vector<Delegate>& listeners = EventTable[eventType];
    const auto last = std::find(listeners.rbegin(), listeners.rend(), handler);
    // The base() of a reverse iterator points one past its element. With A, B, A, removing A finds
    // index 2, base() is 3, and prev gives 2 back.
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    OnListenerRemoved(eventType);
}

void EventManager::Cleanup() {
    // With PermanentMessages empty, this clears the whole table.
    std::erase_if(EventTable, [](const auto& entry) {
        return std::ranges::find(PermanentMessages, entry.first) == PermanentMessages.end();
    });
}

void EventManager::OnListenerAdding(EventDefine eventType, const Delegate& listenerBeingAdded) {
    // The lookup makes an empty list for a new event, which AddListener then fills. Left empty, it
    // would make a later broadcast of the event throw.
    const std::vector<Delegate>& listeners = EventTable[eventType];
    if (listeners.empty() || listeners.front().Signature() == listenerBeingAdded.Signature()) return;
    throw ListenerException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. "
                    "Current listeners have type {} and listener being added has type {}",
                    EnumName(eventType), listeners.front().TypeName(), listenerBeingAdded.TypeName()));
}

void EventManager::OnListenerRemoving(EventDefine eventType, const Delegate& listenerBeingRemoved) {
    const auto entry = EventTable.find(eventType);
    if (entry == EventTable.end()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.",
            EnumName(eventType)));
    }
    const std::vector<Delegate>& listeners = entry->second;
    if (listeners.empty()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with for event type \"{}\" but current listener is null.",
            EnumName(eventType)));
    }
    if (listeners.front().Signature() != listenerBeingRemoved.Signature()) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. "
                        "Current listeners have type {} and listener being removed has type {}",
                        EnumName(eventType), listeners.front().TypeName(), listenerBeingRemoved.TypeName()));
    }
}

void EventManager::OnListenerRemoved(EventDefine eventType) {
    if (EventTable[eventType].empty()) EventTable.erase(eventType);
}

EventManager::BroadcastException EventManager::CreateBroadcastSignatureException(EventDefine eventType) {
    return BroadcastException(fmt::format(
        "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
        EnumName(eventType)));
}

std::vector<Delegate> EventManager::ListenersOf(EventDefine eventType, std::type_index signature) {
    const auto entry = EventTable.find(eventType);
    // An event without listeners is no error: the broadcast just calls nobody.
    if (entry == EventTable.end()) return {};
    const std::vector<Delegate>& listeners = entry->second;
    if (listeners.empty() || listeners.front().Signature() != signature) {
        throw CreateBroadcastSignatureException(eventType);
    }
    // A copy, so that listeners may add or remove others during a broadcast; one removed halfway
    // is still called in that round.
    return listeners;
}

}  // namespace qb
