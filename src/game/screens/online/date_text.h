#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/clock.h"

namespace qb {

// The form in which dates are stored: ISO 8601 in UTC, "2024-05-01T12:00:00.123456Z".
std::string DateText(DateTime moment);

// The text of the earliest date, which a timer takes for "never saved".
std::string ZeroDateText();

// Reads ISO 8601 with seconds and a zone ("Z" or "+08:00"); the fraction is optional. Empty when unreadable.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace qb
