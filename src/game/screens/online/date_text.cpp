/*
 * Converts between moments and ISO 8601 text. Writing splits a moment into its UTC day and the
 * time since midnight. Reading checks the fixed part against a shape before converting any digits,
 * then takes the optional fraction and the zone off the rest. Text that doesn't fit gives an empty
 * result, not an exception.
 */
#include "game/screens/online/date_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace qb {
namespace {

using namespace std::chrono;

bool IsDigit(char c) {
    // The cast matters: isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(c));
}

// In `shape`, "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of different lengths are never equal, so short input fails here.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

int Number(std::string_view digits) {
    // Callers pass at most four characters already checked as digits, so stoi can neither throw
    // nor overflow.
    return std::stoi(std::string(digits));
}

// Takes ".123" off the front of `text`.
microseconds TakeFraction(std::string_view& text) {
    microseconds fraction{0};
    // A dot without a digit stays in the text, where ParseZone then rejects it.
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) return fraction;

    text.remove_prefix(1);
    // For ".123" this adds 100000, 20000 and 3000 microseconds. After six digits the unit is 0, so
    // further digits are consumed but add nothing.
    for (microseconds unit = 100ms; !text.empty() && IsDigit(text[0]); unit /= 10) {
        fraction += (text[0] - '0') * unit;
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text == "Z") return 0min;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;
    const minutes offset = hours(Number(text.substr(1, 2))) + minutes(Number(text.substr(4, 2)));
    return text[0] == '+' ? offset : -offset;
}

}  // namespace

std::string DateText(DateTime moment) {
    // Rounds towards the past, so the time of day is not negative even before 1970.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count());
}

std::string ZeroDateText() {
    return DateText(sys_days(year(1) / January / 1));
}

std::optional<DateTime> ParseDate(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;

    const auto twoDigitsAt = [&](size_t start) { return Number(text.substr(start, 2)); };
    const year_month_day date = year(Number(text.substr(0, 4))) / twoDigitsAt(5) / twoDigitsAt(8);
    const hours hour(twoDigitsAt(11));
    const minutes minute(twoDigitsAt(14));
    const seconds second(twoDigitsAt(17));
    // Checked before the sum below, where 30 February would roll over into March. A leap second,
    // :60, is refused too.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;

    text.remove_prefix(kShape.size());
    const microseconds fraction = TakeFraction(text);
    const std::optional<minutes> zone = ParseZone(text);
    if (!zone) return std::nullopt;
    // The zone is how far local time is ahead of UTC, so it is subtracted: 12:00+08:00 becomes
    // 04:00 UTC.
    return sys_days(date) + hour + minute + second + fraction - *zone;
}

}  // namespace qb
