#pragma once

#include <chrono>

#include "service_process.h"

namespace qb::siege {

// Connections that go quiet, answer pings or never read, beside honest logins.
void RunQuiet(const ServiceProcess& service, int connections, int logins);
// Peers that send large frames before login, beside honest logins.
void RunFlood(const ServiceProcess& service, int peers, std::size_t frameBytes, std::chrono::seconds length);
// The service's memory with connections after large frames, and after they close.
void RunMemory(const ServiceProcess& service, int connections, std::size_t frameBytes,
               std::size_t progressBytes);
// One peer that holds as many connections as it can, beside honest logins from another address.
void RunSlots(const ServiceProcess& service, int peers, std::chrono::seconds length);
// Players that ask again and again for a large record and never read the replies: the service's memory.
void RunUnread(const ServiceProcess& service, int connections, int asks, std::size_t progressBytes,
               std::chrono::seconds length);
// Peers that send, before login, requests whose text is not UTF-8: how the service's log grows.
void RunBadText(const ServiceProcess& service, int peers, std::chrono::seconds length);

}  // namespace qb::siege
