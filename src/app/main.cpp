#include <fmt/core.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "app/application.h"
#include "app/options.h"

int main(int argc, char** argv) try {
    // A peer that hangs up is reported by the call that writes to it.
    std::signal(SIGPIPE, SIG_IGN);
    // The saves hold the guest account, which is all it takes to play as that player.
    umask(S_IRWXG | S_IRWXO);

    const auto parsed = qb::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    qb::RunApplication(std::get<qb::Options>(parsed));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillberry: {}\n", error.what());
    return EXIT_FAILURE;
}
