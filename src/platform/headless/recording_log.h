#pragma once

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace qb::platform {

// Takes the log while it lives.
class RecordingLog final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Write(LogLevel level, std::string_view text) override {
        lines.push_back({level, std::string(text)});
    }

    // How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    std::vector<std::string> Texts(LogLevel level) const;
    // Removes the errors and returns them, so that expected ones are not reported later.
    std::vector<std::string> TakeErrors();

    std::vector<Line> lines;

private:
    LogScope scope{*this};
};

}  // namespace qb::platform
