#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/services/clock.h"

// Helpers for time, numbers and text. Those for scene objects are in scene_utils.h.
namespace qb::Utils {

// Milliseconds since the first call on this thread.
std::uint32_t getTimer();
// The low 32 bits of the local clock's milliseconds since the year 1.
std::uint32_t Tick();

// Digits run 0-9, A-Z, a-z, so a base can be from 2 to 62.
char TransformToChar(int value);
// 0 for a text with a character that is no digit, or a number too large.
std::int64_t BaseToDec(std::string_view input, int base);
// Empty for 0.
std::string DecimalToBase(std::uint64_t number, int base);

std::string FormatTimeToHMS(std::uint32_t seconds);

// These show a Unix time in the servers' zone, UTC+8.
DateTime TimestampToDateTime(std::uint32_t timestamp);
std::string TimestampToYearMonthDay(std::uint32_t timestamp);  // "2024-05-01 20:00:00"
std::string TimestampToDate(std::uint32_t timestamp);          // "2024-05-01"
std::string TimestampToDay(std::uint32_t timestamp);           // "01"

// Reads "2024-05-01", with or without a time of day, and applies no zone. Throws on any other text.
std::uint32_t DateStrToTimestamp(const std::string& dateStr);

std::string_view RemoveUTF8Bom(std::string_view bytes);
// Broken sequences become U+FFFD.
std::string ToUTF8(std::string_view bytes);

// The text form of whatever can be formatted.
template <class T>
requires(!std::same_as<T, char>) std::string ToUTF8(const T* object) {
    if (object) return fmt::format("{}", *object);
    LogError("object is null ...");
    return "Error";
}

// Stores `newValue`, and tells whether that was a change.
template <class T>
bool SetClass(T& current, const T& newValue) {
    if (current == newValue) return false;
    current = newValue;
    return true;
}

}  // namespace qb::Utils
