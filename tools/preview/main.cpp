#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "preview.h"

namespace {

constexpr const char* kActions = R"help(Actions, with points in pixels from the picture's top left:
  "click X Y"  "drag X1 Y1 X2 Y2"  "key Escape"  "type TEXT"  "call @Object:Operation(argument)"

Example: quillberry-preview Scenes/game --set OpenLevel 3 --at 30 "click 270 480" --frames 120 --shots 4)help";

}  // namespace

int main(int argc, char** argv) try {
    qb::PreviewOptions options;
    std::string size = "540x960";
    CLI::App app(
        "Runs a scene or template without a window, at 60 frames a second, and saves a picture of it.");
    app.option_defaults()->always_capture_default();
    app.add_option("subject", options.subject, "Resource path (Scenes/game, Items/Item) or a .json file")
        ->required();
    app.add_option("-o,--output", options.output, "PNG file to write");
    app.add_option("--size", size, "Size of the screen");
    app.add_option("--frames", options.frames, "Frames to run")->check(CLI::PositiveNumber);
    app.add_option("--skip", options.skip, "Frames to run before those")->check(CLI::NonNegativeNumber);
    app.add_option("--shots", options.shots, "Pictures, evenly spaced in time, on one sheet")
        ->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Pictures in a row of the sheet")
        ->check(CLI::PositiveNumber);
    app.add_option("--camera-size", options.cameraSize,
                   "Half the view's height, for a template without a camera");
    app.add_option("--assets", options.assets, "Folder that is searched before the shipped assets");
    app.add_option("--seed", options.seed, "Seed of the random numbers");
    app.add_option("--set", options.settings, "Stores a whole number in the settings first: KEY VALUE");
    app.add_option("--at", options.actions, "Does something before a frame: FRAME ACTION");
    app.footer(kActions);
    CLI11_PARSE(app, argc, argv);

    if (!qb::ParseSize(size)) throw std::runtime_error("--size: expected a size such as 540x960");
    options.size = *qb::ParseSize(size);
    const std::vector<std::string> errors = qb::Preview(options);
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillberry-preview: {}\n", error.what());
    return EXIT_FAILURE;
}
