/*
 * Maps locale names to a fixed table of cultures. FindCulture reduces a name to its lower-case
 * language part and looks that up, with Chinese going through ChineseCode to settle the script
 * first.
 */
#include "engine/services/cultures.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qb {
namespace {

// Except for Chinese, a code here must be a bare lower-case language, or FindCulture will not
// match it.
constexpr Culture kCultures[] = {
    {"ar", "Arabic", "Arabic"},
    {"de", "German", "German"},
    {"en", "English", "English"},
    {"es", "Spanish", "Spanish"},
    {"fr", "French", "French"},
    {"id", "Indonesian", "Indonesian"},
    {"it", "Italian", "Italian"},
    {"ja", "Japanese", "Japanese"},
    {"ko", "Korean", "Korean"},
    {"nl", "Dutch", "Dutch"},
    {"pl", "Polish", "Polish"},
    {"pt", "Portuguese", "Portuguese"},
    {"ru", "Russian", "Russian"},
    {"sv", "Swedish", "Swedish"},
    {"th", "Thai", "Thai"},
    {"tr", "Turkish", "Turkish"},
    {"uk", "Ukrainian", "Ukrainian"},
    {"vi", "Vietnamese", "Vietnamese"},
    {"zh-Hans", "Chinese (Simplified)", "ChineseSimplified"},
    {"zh-Hant", "Chinese (Traditional)", "ChineseTraditional"},
};

// Chinese is the one language whose script depends on the region.
std::string_view ChineseCode(std::string_view afterLanguage) {
    // Only the start is compared, so "tw.utf-8" counts as Traditional, while "hans-hk" stays
    // Simplified.
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"}) {
        if (afterLanguage.starts_with(traditional)) return "zh-Hant";
    }
    return "zh-Hans";
}

}  // namespace

std::span<const Culture> KnownCultures() {
    return kCultures;
}

const Culture* FindCulture(std::string_view code) {
    std::string lower(code);
    // The unsigned char matters, as tolower is undefined for negative values other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t languageEnd = std::min(lower.find_first_of("-_.@"), lower.size());

    std::string_view wanted = std::string_view(lower).substr(0, languageEnd);
    // "zh_TW" passes on "tw" and yields "zh-Hant". A plain "zh" passes on an empty rest and yields
    // "zh-Hans".
    if (wanted == "zh") wanted = ChineseCode(lower.substr(std::min(languageEnd + 1, lower.size())));
    const Culture* found = std::ranges::find(kCultures, wanted, &Culture::code);
    return found == std::end(kCultures) ? nullptr : found;
}

}  // namespace qb
