/*
 * Counts held connections per address, and picks a forwarded address out of a header. Only a Take
 * that returned true may be matched by a GiveBack.
 */
#include "service/peer_slots.h"

#include <arpa/inet.h>

namespace qb::service {

bool PeerSlots::Take(const std::string& address) {
    int& count = held[address];
    if (count >= perAddress) {
        // Only a limit of 0 or less gets here with a count of 0, in an entry the lookup has just
        // made.
        if (count == 0) held.erase(address);
        return false;
    }
    ++count;
    return true;
}

void PeerSlots::GiveBack(const std::string& address) {
    const auto found = held.find(address);
    if (found != held.end() && --found->second <= 0) held.erase(found);
}

std::string ForwardedAddress(std::string_view header) {
    // Without a comma, npos + 1 wraps to 0 and the whole header is taken.
    std::string_view last = header.substr(header.find_last_of(',') + 1);
    const auto isBlank = [](char letter) { return letter == ' ' || letter == '\t'; };
    while (!last.empty() && isBlank(last.front())) last.remove_prefix(1);
    while (!last.empty() && isBlank(last.back())) last.remove_suffix(1);

    // Written back in the canonical form, so that one address is never counted under two spellings.
    const std::string text(last);
    unsigned char bytes[16];
    char canonical[INET6_ADDRSTRLEN];
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, text.c_str(), bytes) == 1 &&
            inet_ntop(family, bytes, canonical, sizeof canonical))
            return canonical;
    }
    return "";
}

}  // namespace qb::service
