#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "protocol/frame.h"

namespace qb::siege {

// One client connection on loopback that speaks just enough WebSocket to say what a hostile client would.
class Peer {
public:
    // From `source`, any address of the loopback network. One that reads slowly leaves what it is sent with
    // the service.
    explicit Peer(int port, const std::string& source = "127.0.0.1", bool readsSlowly = false);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool IsOpen() const { return handle >= 0 && !isBroken; }
    // True when the reply's status is 101.
    bool Upgrade(const std::string& path = "/");
    // A binary message of any size, masked with zeros.
    void WriteMessage(const std::string& bytes);
    void WriteRaw(const std::string& bytes);
    void WritePing();
    // The next message with the id `id`; false at the end of the connection.
    bool Await(MessageId id, ProtoMessage& reply);
    // Whether the service has closed the line, without reading what it sent. Waits up to `wait`.
    bool IsClosedBySevice(std::chrono::milliseconds wait);

private:
    std::string ReadCount(std::size_t count);

    int handle = -1;
    bool isBroken = false;
};

// The whole login chain of a new guest on two connections, as the game does it. Returns the game gateway's
// connection, playing, or an empty one when a step failed.
std::unique_ptr<Peer> LogInAsNewGuest(int port, const std::string& source = "127.0.0.1",
                                      bool readsSlowly = false);

}  // namespace qb::siege
