/*
 * Sends protobuf's lines to the budget of the innermost scope on the writing thread, through one
 * handler for the whole process.
 */
#include "service/library_log.h"

#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <mutex>

namespace qb::service {
namespace {

namespace protobuf = google::protobuf;

thread_local LogBudget* threadBudget = nullptr;

void WriteLibraryLine(protobuf::LogLevel, const char*, int, const std::string& message) {
    const std::string line = fmt::format("protobuf: {}", message);
    if (threadBudget) return threadBudget->Write(line);

    // Threads without a scope share one budget, so they take turns.
    static std::mutex guard;
    static LogBudget elsewhere([](std::string_view text) { fmt::print(stderr, "{}\n", text); });
    const std::lock_guard lock(guard);
    elsewhere.Write(line);
}

}  // namespace

LibraryLogScope::LibraryLogScope(LogBudget& budget) : outer(threadBudget) {
    static std::once_flag installed;
    std::call_once(installed, [] { protobuf::SetLogHandler(&WriteLibraryLine); });
    threadBudget = &budget;
}

LibraryLogScope::~LibraryLogScope() {
    // Bringing back the outer budget lets scopes nest, provided they end in reverse order.
    threadBudget = outer;
}

}  // namespace qb::service
