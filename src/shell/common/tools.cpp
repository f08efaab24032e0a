/*
 * Clock readings, rough distances and small checks on text and prices. The second-based clock
 * forms divide the millisecond ones, which read the engine's clock service, so both follow the
 * same clock.
 */
#include "shell/common/tools.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/text/utf8.h"
#include "engine/services/clock.h"

namespace qb::Tools {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

std::int64_t Milliseconds(DateTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

bool IsNameCharacter(char32_t c) {
    const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return isLetter || (c >= '0' && c <= '9') || (c >= 0x4E00 && c <= 0x9FBB);
}

}  // namespace

std::uint32_t GetClientLocalSec() {
    // The division drops the fraction, so 1999 ms gives 1.
    return static_cast<std::uint32_t>(GetClientLocalMillisec() / kMillisecondsPerSecond);
}

std::uint32_t GetClientUTCSec() {
    return static_cast<std::uint32_t>(GetClientUTCMillisec() / kMillisecondsPerSecond);
}

std::int64_t GetClientLocalMillisec() {
    return Milliseconds(Engine::Current().services.clock.LocalNow());
}

std::int64_t GetClientUTCMillisec() {
    return Milliseconds(Engine::Current().services.clock.UtcNow());
}

float GetApproxDist(glm::vec3 from, glm::vec3 to) {
    // From (0, 0, 0) to (3, 4, 5) this gives 3 + 5 + 4 = 12, while the straight line is about 7.1;
    // it is never shorter than that line.
    return GetApproxDistXAndZ(from, to) + std::abs(to.y - from.y);
}

float GetApproxDistXAndZ(glm::vec3 from, glm::vec3 to) {
    return std::abs(to.x - from.x) + std::abs(to.z - from.z);
}

bool CheckName(std::string_view text) {
    // An empty text passes, so a caller that needs a name must check for that itself.
    while (!text.empty()) {
        if (!IsNameCharacter(TakeCodePoint(text))) return false;
    }
    return true;
}

std::string_view GetColor(int consumeNum, int curGold) {
    return consumeNum != 0 && curGold >= consumeNum ? "#78FF1E" : "#FF0000";
}

void ClearCharArray(std::span<char> chars, std::size_t size) {
    // `first` must not be asked for more than the span holds, hence the smaller of the two sizes.
    std::ranges::fill(chars.first(std::min(size, chars.size())), '\0');
}

}  // namespace qb::Tools
