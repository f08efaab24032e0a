/*
 * Converts between numbers and digit texts, between Unix times and calendar texts, and from raw
 * bytes to valid UTF-8. The texts made from a timestamp go through one shift into the servers'
 * zone, while parsing a date applies no shift, so the two directions are not inverses. Apart from
 * each thread's timer start, nothing is kept between calls.
 */
#include "shell/common/utils.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/render/text/utf8.h"
#include "shell/common/tools.h"

namespace qb::Utils {
namespace {

using namespace std::chrono;

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::uint32_t kServerZoneSeconds = 8 * 60 * 60;

bool IsBase(int base) {
    return base >= 2 && base <= std::ssize(kDigits);
}

std::tm ServerCalendar(std::uint32_t timestamp) {
    // The time is already shifted by eight hours, so gmtime must split it as it stands; a local
    // conversion would add the machine's zone on top.
    return fmt::gmtime(system_clock::to_time_t(TimestampToDateTime(timestamp)));
}

// A fraction of a second and a "Z" may follow; whole seconds are kept, and no zone is applied.
bool IsEndOfDate(const char* rest) {
    // In "20:00:00.123Z" the form stops at the dot; the loop skips ".123", then the "Z" goes and
    // the end is reached.
    if (*rest == '.') {
        do ++rest;
        while (std::isdigit(static_cast<unsigned char>(*rest)));
    }
    if (*rest == 'Z') ++rest;
    return *rest == '\0';
}

}  // namespace

std::uint32_t getTimer() {
    // Being thread-local, the start differs between threads, so values from two threads cannot be
    // compared.
    thread_local const steady_clock::time_point start = steady_clock::now();
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::uint32_t Tick() {
    // Year 1 lies before 1970, so this count is negative and subtracting it below adds the span
    // between them.
    constexpr milliseconds kYear1 = sys_days(year(1) / January / 1).time_since_epoch();
    return static_cast<std::uint32_t>(Tools::GetClientLocalMillisec() - kYear1.count());
}

char TransformToChar(int value) {
    // `at` throws std::out_of_range for a value outside 0 to 61; 10 gives 'A' and 36 gives 'a'.
    return kDigits.at(value);
}

std::int64_t BaseToDec(std::string_view input, int base) {
    if (!IsBase(base)) return 0;
    std::int64_t number = 0;
    for (const char letter : input) {
        // A digit counts by its value even when the base has no such digit.
        const auto digit = static_cast<std::int64_t>(kDigits.find(letter));
        // A letter that is not found gives npos, which becomes -1 here. The limit is tested before
        // multiplying, because signed overflow is undefined. "FF" in base 16 goes 15, then 15 * 16
        // + 15 = 255.
        if (digit < 0 || number > (std::numeric_limits<std::int64_t>::max() - digit) / base) return 0;
        number = number * base + digit;
    }
    return number;
}

std::string DecimalToBase(std::uint64_t number, int base) {
    if (!IsBase(base)) throw std::invalid_argument(fmt::format("there are no digits for base {}", base));
    std::string digits;
    // The lowest digit comes first, hence the reversal: 125 in base 62 yields '1', then '2', and
    // becomes "21".
    for (; number > 0; number /= base) digits += TransformToChar(static_cast<int>(number % base));
    std::ranges::reverse(digits);
    return digits;
}

std::string FormatTimeToHMS(std::uint32_t seconds) {
    // Hours do not roll over into days: 90061 gives "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DateTime TimestampToDateTime(std::uint32_t timestamp) {
    return DateTime(seconds(timestamp + kServerZoneSeconds));
}

std::string TimestampToYearMonthDay(std::uint32_t timestamp) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", ServerCalendar(timestamp));
}

std::string TimestampToDate(std::uint32_t timestamp) {
    return fmt::format("{:%Y-%m-%d}", ServerCalendar(timestamp));
}

std::string TimestampToDay(std::uint32_t timestamp) {
    return fmt::format("{:%d}", ServerCalendar(timestamp));
}

std::uint32_t DateStrToTimestamp(const std::string& dateStr) {
    constexpr const char* kForms[] = {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M",
                                      "%Y-%m-%d",          "%Y/%m/%d %H:%M:%S", "%Y/%m/%d",
                                      "%m/%d/%Y %H:%M:%S", "%m/%d/%Y"};
    for (const char* form : kForms) {
        std::tm calendar{};
        const char* rest = strptime(dateStr.c_str(), form, &calendar);
        // strptime may stop early, so a form counts only if nothing but the allowed ending is
        // left; otherwise "%Y-%m-%d" would accept a text with any tail.
        if (rest && IsEndOfDate(rest)) return static_cast<std::uint32_t>(timegm(&calendar));
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", dateStr));
}

std::string_view RemoveUTF8Bom(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

std::string ToUTF8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const char* start = bytes.data();
        // A U+FFFD that was already in the input takes this branch too and comes out unchanged.
        const bool isBroken = TakeCodePoint(bytes) == U'\uFFFD';
        text += isBroken ? "\uFFFD" : std::string_view(start, bytes.data());
    }
    return text;
}

}  // namespace qb::Utils
