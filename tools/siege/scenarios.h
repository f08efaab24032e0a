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

}  // namespace qb::siege
