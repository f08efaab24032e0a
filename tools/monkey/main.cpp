/*
 * Turns the command line into one run of the monkey, and the way it ends into the exit code. The
 * killers are armed before the resources and the data folder are opened, so that a kill can hit
 * the launch too. A fault prints the report, the trail and the seed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/asset_roots.h"
#include "app/components/components.h"
#include "engine/resources/resources.h"
#include "monkey.h"
#include "sudden_death.h"

int main(int argc, char** argv) try {
    using namespace qb;
    monkey::Options options;
    int lifetime = 0, fatalWrite = 0;
    CLI::App app("Uses the whole game at random, without a window, and stops at the first fault.");
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataDir, "Folder for the saves; not one that you play in")
        ->required();
    app.add_option("--seed", options.seed);
    app.add_option("--minutes", options.minutes, "Of game time");
    app.add_option("--levels-won", options.levelsWon, "Where a new player starts");
    app.add_flag("--one-launch", options.oneLaunch, "Never quit or delete the account, so that leaks add up");
    app.add_option("--die-after", lifetime, "Be killed after this many milliseconds of processor time");
    app.add_option("--die-at-write", fatalWrite, "Be killed in the middle of this write to a database");
    CLI11_PARSE(app, argc, argv);

    // By default a write to a socket that the other end has closed would end the process; ignored,
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (lifetime > 0) monkey::DieAfter(lifetime);
    if (fatalWrite > 0) monkey::DieAtWrite(fatalWrite);
    Resources resources(AssetRoots::Find().SearchOrder({}));
    AddAllComponents(resources.components);

    monkey::Monkey monkey(resources, options);
    // An inner try, since its handler needs `monkey` alive to print the report and the trail. The
    // outer one covers the time before it exists.
    try {
        monkey.Run();
        monkey.PrintReport();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        monkey.PrintReport();
        monkey.PrintTrail();
        fmt::print("Fault with seed {}: {}\n", options.seed, fault.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    // The assets or the data folder, before the first action.
    fmt::print(stderr, "quillberry-monkey: {}\n", error.what());
    return EXIT_FAILURE;
}
