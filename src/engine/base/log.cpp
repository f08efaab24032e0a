/*
 * Formats a message and hands it to the innermost open scope's sink, or else to standard error.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace qb {
namespace {

LogSink* currentSink = nullptr;

}  // namespace

LogScope::LogScope(LogSink& sink) : outer(std::exchange(currentSink, &sink)) {}

LogScope::~LogScope() {
    // Scopes must close in the reverse order of opening, because each puts back the sink it
    // replaced.
    currentSink = outer;
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string text = fmt::vformat(format, args);
    if (currentSink) {
        currentSink->Write(level, text);
    } else {
        fmt::print(stderr, "{}\n", text);
    }
}

}  // namespace qb
