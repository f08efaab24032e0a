#include "shell/common/log_text.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/services/http.h"

namespace qb {

std::string MaskAccount(std::string_view account) {
    constexpr std::size_t kMostShown = 10;
    if (account.empty()) return {};

    // Cut before the first byte that is not ASCII, or half a character could end up in a message.
    const std::string_view shown = account.substr(0, std::min(account.size() / 4, kMostShown));
    return std::string(shown.begin(), std::ranges::find_if_not(shown, isascii)) + "...";
}

bool LogHttpOutcome(std::string_view url, const HttpResponse& response) {
    const std::string_view page = url.substr(url.rfind('/') + 1);
    if (response.result != HttpResult::Success) {
        LogError("{}: HTTP Error: {} result:{}", page, response.error, ToString(response.result));
        return false;
    }
    LogInfo("{}:\nReceived: {}", page, response.text);
    return true;
}

}  // namespace qb
