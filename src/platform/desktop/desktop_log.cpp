/*
 * Sends each line through one spdlog logger to two sinks: the console, which filters by its own
 * level, and a rotating file. The console sink comes first, so it can still report that the file
 * could not be opened.
 */
#include "platform/desktop/desktop_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace qb::platform {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;
// With the limit above, the log takes up about 2 MiB at most: the current file and one old one.
constexpr size_t kOldFilesKept = 1;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

DesktopLog::DesktopLog(const std::filesystem::path& file, LogLevel consoleLevel) {
    const auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(ToSpdlog(consoleLevel));
    logger = std::make_unique<spdlog::logger>("quillberry", console);
    // A log made by an older version may be readable by all; new ones follow the process's mask.
    namespace fs = std::filesystem;
    // The second name is that of the rotated file: `game.log` becomes `game.1.log`.
    for (const fs::path& written :
         {file, fs::path(spdlog::sinks::rotating_file_sink_mt::calc_filename(file.string(), 1))}) {
        // On a first run neither file exists; taking the error here keeps that from throwing.
        std::error_code missing;
        fs::permissions(written, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                        missing);
    }
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            file.string(), kMaxFileBytes, kOldFilesKept));
    } catch (const spdlog::spdlog_ex& error) {
        logger->error("Running without a log file: {}", error.what());
    }
    // Reaches only the sinks that the logger already has, so it comes after the file's.
    logger->set_pattern("%Y-%m-%d %T.%e %^%l%$ %v");
    // The lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
}

// Defined here because the header only declares `spdlog::logger`, which must be complete to be
// deleted.
DesktopLog::~DesktopLog() = default;

void DesktopLog::Write(LogLevel level, std::string_view text) {
    logger->log(ToSpdlog(level), text);
}

}  // namespace qb::platform
