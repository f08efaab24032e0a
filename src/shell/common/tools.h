#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <string_view>

namespace qb::Tools {

// In degrees.
inline constexpr float MaxAzimuth = 360;
inline constexpr float MaxZenith = 180;
inline constexpr float PIDegree = 180;

// Since 1970. The local forms count the wall clock as if it were UTC.
std::uint32_t GetClientLocalSec();
std::uint32_t GetClientUTCSec();
std::int64_t GetClientLocalMillisec();
std::int64_t GetClientUTCMillisec();

// The sum of the distances along the axes.
float GetApproxDist(glm::vec3 from, glm::vec3 to);
float GetApproxDistXAndZ(glm::vec3 from, glm::vec3 to);

// Only ASCII letters, digits and CJK ideographs may be in a name.
bool CheckName(std::string_view text);

// The colour of a price: green when it can be paid, else red.
std::string_view GetColor(int consumeNum, int curGold);

void ClearCharArray(std::span<char> chars, std::size_t size);

// Kept for the callers of the marks' bookkeeping, which has nothing to check.
inline void CheckMarkMaxIndex(std::string_view /*guid*/) {}

}  // namespace qb::Tools

namespace qb::common {

// A text to go with a value, such as an enumeration's.
struct StringValueAttribute {
    explicit StringValueAttribute(std::string value) : StringValue(std::move(value)) {}

    std::string StringValue;
};

}  // namespace qb::common
