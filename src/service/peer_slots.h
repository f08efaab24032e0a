#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qb::service {

// The connections that each peer address holds, so that no one peer can take every slot.
class PeerSlots {
public:
    explicit PeerSlots(int perAddress) : perAddress(perAddress) {}

    // False when `address` already holds its share.
    bool Take(const std::string& address);
    void GiveBack(const std::string& address);

private:
    int perAddress;
    std::map<std::string, int> held;  // only the addresses that hold one, so that it stays small
};

// The client's address that a trusted front forwards: the last entry of X-Forwarded-For, since the front
// appends it behind whatever the client claimed. Empty when that is no IP address.
std::string ForwardedAddress(std::string_view header);

}  // namespace qb::service
