/*
 * Arranges a SIGKILL, which cannot be caught, so that the process ends without any cleanup: either
 * through a timer on its processor time, or from a write function put in place of SQLite's own.
 */
#include "sudden_death.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

namespace qb::monkey {
namespace {

std::atomic<int> writesLeft;

ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
    // With 3, two writes pass whole and the third stores half its bytes before the kill. Later
    // counts fall below 0 and never match.
    const bool fatal = --writesLeft == 0;
    const ssize_t written = pwrite64(file, bytes, fatal ? count / 2 : count, offset);
    if (fatal) std::raise(SIGKILL);
    return written;
}

}  // namespace

void DieAfter(int milliseconds) {
    sigevent death{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec when{.it_value = {milliseconds / 1000, milliseconds % 1000 * 1'000'000L}};
    timer_t timer{};
    timer_create(CLOCK_PROCESS_CPUTIME_ID, &death, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

void DieAtWrite(int number) {
    writesLeft = number;
    sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
    // Which of the two it calls depends on how it was built.
    for (const char* call : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(Write));
    }
}

}  // namespace qb::monkey
