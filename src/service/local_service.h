#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "service/service_options.h"

namespace qb::service {

// The whole game service on one port and one thread of its own: the web pages over HTTP, and both
// gateways over WebSocket. It runs while the object lives.
class LocalService {
public:
    // Returns once the port is open. Throws when the port, the database or the codes cannot be had, or a
    // trusted front is no IP address.
    explicit LocalService(ServiceOptions options = {});
    ~LocalService();

    const Endpoint& Address() const;
    // The http:// address of one of the service's pages.
    std::string Url(std::string_view path) const;

    // Cuts every open connection, as a broken line would. Returns when they are cut.
    void DropConnections();

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace qb::service
