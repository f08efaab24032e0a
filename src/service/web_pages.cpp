/*
 * Answers a page request from its path alone, which must match whole; the address and the time
 * only fill the bodies.
 */
#include "service/web_pages.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

namespace qb::service {
namespace {

constexpr const char* kText = "text/plain";
constexpr const char* kJson = "application/json";
constexpr const char* kVersion = "1.0.1";
constexpr std::chrono::hours kShanghaiOffset{8};

std::string Manifest(const Endpoint& self) {
    const nlohmann::ordered_json manifest = {{"CodeVersion", kVersion},
                                             {"ResVersion", kVersion},
                                             {"LoginAddress", self.host},
                                             {"LoginPoint", self.port}};
    return manifest.dump();
}

std::string WorldTime(TimePoint now) {
    using namespace std::chrono;
    // Rounding down keeps the fraction from 0 up to one second.
    const auto wholeSeconds = floor<seconds>(now);
    // The time is moved ahead by eight hours and then read as UTC, which gives Shanghai's wall
    // clock without a time zone database. 16:30:00.0025 UTC becomes 00:30:00.002500+08:00 of the
    // next day; the fraction is padded to six digits, or .0025 would print as .2500.
    const std::tm shanghai = fmt::gmtime(system_clock::to_time_t(wholeSeconds + kShanghaiOffset));
    return fmt::format(R"({{"datetime":"{:%Y-%m-%dT%H:%M:%S}.{:06}+{:02}:00"}})", shanghai,
                       floor<microseconds>(now - wholeSeconds).count(), kShanghaiOffset.count());
}

}  // namespace

std::optional<WebPage> FindWebPage(std::string_view path, const Endpoint& self, TimePoint now) {
    // A client in domain mode asks for /manager, through whatever ends TLS in front of the service.
    if (path == "/logingateservice" || path == "/manager") {
        return WebPage{kText, fmt::format("ip={}&port={}", self.host, self.port)};
    }
    if (path == kManifestPath) return WebPage{kJson, Manifest(self)};
    if (path == kWorldTimePath) return WebPage{kJson, WorldTime(now)};
    return std::nullopt;
}

}  // namespace qb::service
