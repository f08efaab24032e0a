/*
 * Searches the recorded lines by text or by level; of these methods only `TakeErrors` changes
 * them.
 */
#include "platform/headless/recording_log.h"

#include <algorithm>

namespace qb::platform {

int RecordingLog::Count(std::string_view part) const {
    const auto hasPart = [part](const Line& line) { return line.text.find(part) != std::string::npos; };
    // A line counts once however often it contains the part, and an empty part matches every line.
    return static_cast<int>(std::ranges::count_if(lines, hasPart));
}

std::vector<std::string> RecordingLog::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> RecordingLog::TakeErrors() {
    // Copied before the erase, which removes these very lines.
    std::vector<std::string> errors = Texts(LogLevel::Error);
    std::erase_if(lines, [](const Line& line) { return line.level == LogLevel::Error; });
    return errors;
}

}  // namespace qb::platform
