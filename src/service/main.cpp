/*
 * Runs the game service as a command-line program. Built-in defaults go into the options first,
 * the command line then overwrites them, and the service starts from the result while the main
 * thread does nothing but wait for a stop signal. The file mask and the signal mask must be set
 * before the service exists. A normal stop returns 0, and an exception that escapes returns 1.
 */
#include <fmt/core.h>

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "platform/storage/data_folder.h"
#include "service/local_service.h"

namespace {

// Blocked before the service's thread starts, so that only `sigwait` sees them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the mask of the one that starts it, so this call has to come before
    // LocalService is built.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    // Account names are credentials: whatever the service writes is for its owner alone.
    umask(S_IRWXG | S_IRWXO);
    qb::service::ServiceOptions options{
        .port = qb::kDefaultLoginPort,
        .database = qb::platform::DataFolder::DefaultPath() / "service.db",
        .redeemCodes = QUILLBERRY_REDEEM_CODES,
        .log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); },
    };

    CLI::App command("The Quillberry game service: login, stored progress, awards, manifest and world time.");
    // Options copy these settings when they are added, so this must precede the first add_option
    // for the help to show the defaults.
    command.option_defaults()->always_capture_default();
    command.add_option("--listen", options.listenAddress, "The IP address to listen on");
    command.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
    command.add_option("--public-address", options.publicAddress, "The host that clients are sent on to");
    command.add_option("--check-code", options.checkCode, "The code that clients must register with");
    command.add_option("--database", options.database, "The file that keeps the players");
    command.add_option("--redeem-codes", options.redeemCodes, "The JSON file of redeem codes");
    command
        .add_option("--new-guests-per-address", options.newGuestsPerAddress,
                    "How many guest accounts one address may make an hour")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--max-progress-bytes", options.maxProgressBytes, "The largest progress record kept");
    // Deadlines are typed in seconds with fractions allowed, so the parser writes to doubles that
    // start at the defaults: 10, 40 and 90. One that is not given converts back unchanged.
    double stepSeconds = std::chrono::duration<double>(options.loginStepDeadline).count();
    double loginSeconds = std::chrono::duration<double>(options.loginDeadline).count();
    double silenceSeconds = std::chrono::duration<double>(options.silenceDeadline).count();
    command
        .add_option("--login-step-deadline", stepSeconds,
                    "Seconds in which a connection that is logging in must send its next login request")
        ->check(CLI::PositiveNumber);
    command.add_option("--login-deadline", loginSeconds, "Seconds in which a connection must have logged in")
        ->check(CLI::PositiveNumber);
    command.add_option("--silence-deadline", silenceSeconds, "Seconds that a playing client may stay silent")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);
    const auto toDuration = [](double seconds) {
        return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    };
    options.loginStepDeadline = toDuration(stepSeconds);
    options.loginDeadline = toDuration(loginSeconds);
    options.silenceDeadline = toDuration(silenceSeconds);

    const sigset_t stopSignals = BlockStopSignals();
    const qb::service::LocalService service(options);
    fmt::print("Listening on {}\n", service.Url("/"));
    // When stdout is a pipe it is fully buffered, and without this the line would stay unseen for
    // as long as the process waits below.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillberry-service: {}\n", error.what());
    return 1;
}
