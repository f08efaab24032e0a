#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A gateway as a server named it. Check it with `IsSound` before it goes into a URL.
struct GatewayAddress {
    std::string ip;
    long long port = 0;

    bool IsSound() const;
};

// A host name, an IPv4 address or an IPv6 address in brackets, and nothing more.
bool IsHost(std::string_view text);

// Whether the servers are reached over TLS by one name and paths, rather than by addresses and ports.
bool IsDomainMode(std::string_view loginAddress);

// Where the login host's web pages are: "https://name" in domain mode, else "http://address:port".
std::string LoginSiteUrl(const std::string& loginAddress, int port);

// Reads the lookup's "ip=10.0.0.5&port=9001". A port that is no number reads as 0.
GatewayAddress ParseLookupReply(std::string_view reply);

// A whole decimal number with nothing but white space around it.
std::optional<int> ParseDecimal(std::string_view text);

}  // namespace qb
