// Measures how the service holds against hostile peers, on loopback only. Each run is bounded in time.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "scenarios.h"

int main(int argc, char** argv) try {
    std::signal(SIGPIPE, SIG_IGN);
    std::string program = "build/release/quillberry-service";
    std::string scenario = "quiet";
    int connections = 500, logins = 50, peers = 16, seconds = 20;
    std::size_t frameBytes = 4 << 20, progressBytes = 60 << 10;

    CLI::App command("Hostile peers against the game service on loopback, with figures.");
    command.add_option("--service", program, "The service program")->check(CLI::ExistingFile);
    command.add_option("--scenario", scenario, "quiet, flood, memory, slots, unread or text")
        ->check(CLI::IsMember({"quiet", "flood", "memory", "slots", "unread", "text"}));
    command.add_option("--connections", connections, "Quiet connections, or those of the memory run")
        ->check(CLI::Range(1, 500));
    command.add_option("--logins", logins, "Honest logins timed in the quiet run")
        ->check(CLI::Range(1, 1000));
    command.add_option("--peers", peers, "Flooding peers")->check(CLI::Range(1, 64));
    command.add_option("--seconds", seconds, "Length of the flood")->check(CLI::Range(1, 120));
    command.add_option("--frame-bytes", frameBytes, "Size of a frame sent before login")
        ->check(CLI::Range(std::size_t{4}, std::size_t{64} << 20));
    command.add_option("--progress-bytes", progressBytes, "Size of a progress report in the memory runs");
    int asks = 80;
    command.add_option("--asks", asks, "Requests for the record that each player leaves unread");
    std::vector<std::string> serviceOptions;
    command.add_option("--service-option", serviceOptions, "An option for the service; may repeat")
        ->allow_extra_args(false);
    CLI11_PARSE(command, argc, argv);

    // The slots run keeps the service's own share per address; the others come from one address.
    serviceOptions.insert(serviceOptions.begin(), {"--new-guests-per-address", "1000000"});
    if (scenario != "slots")
        serviceOptions.insert(serviceOptions.end(), {"--connections-per-address", "100000"});
    const qb::siege::ServiceProcess service(program, serviceOptions);
    fmt::print("service on 127.0.0.1:{}\n", service.Port());
    if (scenario == "quiet") qb::siege::RunQuiet(service, connections, logins);
    if (scenario == "flood") qb::siege::RunFlood(service, peers, frameBytes, std::chrono::seconds(seconds));
    if (scenario == "memory") qb::siege::RunMemory(service, connections, frameBytes, progressBytes);
    const std::chrono::seconds length(seconds);
    if (scenario == "slots") qb::siege::RunSlots(service, peers, length);
    if (scenario == "unread") qb::siege::RunUnread(service, connections, asks, progressBytes, length);
    if (scenario == "text") qb::siege::RunBadText(service, peers, length);
    fmt::print("the service's log: {} bytes, {} lines\n", service.LogBytes(), service.LogLines());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillberry-siege: {}\n", error.what());
    return 1;
}
