#pragma once

#include <span>
#include <string_view>

namespace qb {

struct Culture {
    std::string_view code;         // "zh-Hans"
    std::string_view englishName;  // "Chinese (Simplified)"; also its display name
    std::string_view language;     // "ChineseSimplified", as `Device::SystemLanguage` spells it
};

std::span<const Culture> KnownCultures();

// The culture of a code or locale name ("en", "zh-CN", "pt_BR.UTF-8"), or null.
const Culture* FindCulture(std::string_view code);

}  // namespace qb
