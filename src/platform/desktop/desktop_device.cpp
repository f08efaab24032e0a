/*
 * Answers from the environment, the list of network links and SDL's URL opener. A link counts when
 * it is running, is not loopback and has an IPv4 or IPv6 address; that shows a way out, not that a
 * server answers.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/base/log.h"
#include "engine/services/cultures.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

namespace qb::platform {
namespace {

bool LeadsOutside(const ifaddrs& link) {
    // A link without an address has a null `ifa_addr`, so this is tested before the family is
    // read.
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

std::string DesktopDevice::SystemLanguage() const {
    // In the order of precedence that POSIX gives them. The first one that is set decides, even if
    // its culture is unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const Culture* culture = FindCulture(locale);
        return culture ? std::string(culture->language) : "Unknown";
    }
    return "Unknown";
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* links = nullptr;
    // When the system will not say, a request can find out.
    if (serversAreLocal || getifaddrs(&links) != 0) return true;

    const ifaddrs* link = links;
    while (link && !LeadsOutside(*link)) link = link->ifa_next;
    // Noted before the list is freed, as `link` points into it.
    const bool found = link != nullptr;
    freeifaddrs(links);
    return found;
}

void DesktopDevice::OpenUrl(std::string_view url) {
    // The desktop's opener would also run files and other schemes' handlers.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        LogWarning("Not opening \"{}\": it is no web address", url);
        return;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace qb::platform
