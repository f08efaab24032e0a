#pragma once

#include "engine/base/log.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace qb::platform {

// Takes the log while it lives. Every line goes to `file`, which is rotated; those of `consoleLevel` and
// above also go to standard error. `Write` may be called from any thread.
class DesktopLog final : public LogSink {
public:
    explicit DesktopLog(const std::filesystem::path& file, LogLevel consoleLevel = LogLevel::Error);
    ~DesktopLog() override;

    void Write(LogLevel level, std::string_view text) override;

private:
    std::unique_ptr<spdlog::logger> logger;
    LogScope scope{*this};
};

}  // namespace qb::platform
