/*
 * Command line front end that plays levels without a window. main reads the options into
 * Arguments, and Run plays each level once with each seed, printing the replay steps and then the
 * report as JSON lines. A fault in one game does not stop the others; it is remembered for the
 * exit status. Anything thrown as a std::exception ends the program with the status for refusals.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/asset_roots.h"
#include "app/components/components.h"
#include "engine/resources/resources.h"
#include "platform/sdl/offscreen_display.h"
#include "playtest/level_generator.h"
#include "playtest/number_list.h"
#include "playtest/play_game.h"

namespace qb::playtest {
namespace {

constexpr int kExitFaults = 1;
constexpr int kExitRefused = 2;
constexpr Vec2i kShotSize{540, 960};

struct Arguments {
    std::string levels = "1", seeds = "1", player = "greedy", moves;
    int fps = 60;
    bool generated = false;
    std::filesystem::path assets, shots;
};

int Run(const Arguments& arguments) {
    Resources resources(AssetRoots::Find().SearchOrder(arguments.assets));
    AddAllComponents(resources.components);
    // The dereference relies on the check on --player, which lets through only the names listed
    // there.
    GameOptions options{.fps = arguments.fps, .player = *EnumFromName<Player>(arguments.player)};
    if (!arguments.moves.empty()) options.moves = ParseMoveList(arguments.moves);

    // Declared outside the loop because the options keep its address and the callback refers to it
    // through every game.
    std::optional<platform::OffscreenDisplay> display;
    if (!arguments.shots.empty()) {
        options.display = &display.emplace(kShotSize);
        // Reads level and seed when it is called, so the names follow the game being played, such
        // as level3_seed1_002_board.png.
        options.onMoment = [&](const std::string& moment) {
            display->SavePng(arguments.shots /
                             fmt::format("level{}_seed{}_{}.png", options.level, options.seed, moment));
        };
    }

    bool clean = true;
    const std::vector<int> seeds = ParseNumberList(arguments.seeds);
    for (const int level : ParseNumberList(arguments.levels)) {
        options.level = level;
        // The level number doubles as the generator's seed.
        if (arguments.generated) GenerateLevel(level).AddTo(resources, level);
        for (const int seed : seeds) {
            options.seed = seed;
            const GameReport report = PlayGame(resources, options);
            for (const ReplayStep& step : report.steps) fmt::print("{}\n", step.ToJson());
            fmt::print("{}\n", report.ToJson());
            // Output to a pipe is buffered in blocks; flushing passes on each game as it ends.
            std::fflush(stdout);
            clean = clean && report.IsClean();
        }
    }
    return clean ? EXIT_SUCCESS : kExitFaults;
}

}  // namespace
}  // namespace qb::playtest

int main(int argc, char** argv) try {
    qb::playtest::Arguments arguments;
    CLI::App app("Plays levels without a window and prints one JSON line for each game.");
    // Has to come before the options, which take over these defaults when they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("--levels", arguments.levels, "Such as 1-60 or 3,5");
    app.add_option("--seeds", arguments.seeds, "Each level is played once with each");
    app.add_option("--fps", arguments.fps, "Frames in a second of game time")->check(CLI::Range(10, 1000));
    app.add_option("--player", arguments.player)->check(CLI::IsMember({"greedy", "random"}));
    app.add_flag("--generated", arguments.generated, "Play boards generated from the level numbers");
    app.add_option("--assets", arguments.assets, "Folder that is searched before the shipped assets")
        ->check(CLI::ExistingDirectory);
    app.add_option("--shots", arguments.shots, "Folder for pictures of every move");
    app.add_option("--moves", arguments.moves,
                   "Plays these swaps in order, such as \"2,0>3,0 1,4>1,5\" (column,row), and prints a line "
                   "after each once the board is still");
    app.footer("Exit status: 1 when a game stalled or had a fault, 2 when content or an option was refused.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, with code 0; other codes become 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : qb::playtest::kExitRefused;
    }
    return qb::playtest::Run(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "quillberry-playtest: {}\n", error.what());
    return qb::playtest::kExitRefused;
}
