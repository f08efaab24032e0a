/*
 * Turns the command line, and a config file if one is named, into Options. The Add functions bind
 * each option to a field of the one object that ParseOptions holds, and parsing then writes
 * straight into it. Defaults must therefore be in place before the options are added, and the
 * object must not move until parsing is over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "platform/storage/data_folder.h"
#include "shell/connection/gateway_address.h"

namespace qb {
namespace {

// Limits for either side of the window, both inclusive.
constexpr int kSmallestSide = 160, kLargestSide = 8192;

void AddFileOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataDir, "Folder for saved progress and the log")
        ->type_name("DIR")
        ->default_str(options.dataDir);
    // The blank description keeps the check's own wording out of the help text; the check itself
    // still applies.
    app.add_option("--assets", options.assets, "Folder that is searched before the shipped assets")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.set_config("--config", "", "File of 'name = value' lines that set any of these options")
        ->type_name("FILE");
    // A misspelt name in the config file is an error instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);
}

void AddWindowOptions(CLI::App& app, platform::WindowSettings& window) {
    using platform::RendererChoice;
    // Runs during parsing, after this function has returned, so it may refer to the caller's
    // settings but not to a local.
    const auto setSize = [&window](const std::string& text) {
        window.size = ParseSize(text);
        // ValidationError is a ParseError, so ParseOptions catches it and turns it into an exit
        // status.
        if (!window.size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };
    app.add_option_function<std::string>("--size", setSize,
                                         "Size of the window; by default 540x960, if that fits")
        ->type_name("WxH");

    const std::map<std::string, RendererChoice> renderers{
        {"auto", RendererChoice::Auto}, {"software", RendererChoice::Software}, {"gpu", RendererChoice::Gpu}};
    // The transformer swaps the word for its enum value, and refuses a word that is not in the
    // map.
    app.add_option("--renderer", window.renderer, "What draws; auto takes the graphics card if there is one")
        ->type_name("auto|software|gpu")
        ->transform(CLI::CheckedTransformer(renderers).description(""));
}

void AddNetworkOptions(CLI::App& app, Options& options) {
    ShellSettings& shell = options.servers.shell;
    // CLI11 takes an empty string as approval and any other text as the complaint to print.
    const auto checkHost = [](const std::string& text) {
        return IsHost(text) ? "" : "expected a host name or address";
    };
    app.add_option("--login-address", shell.loginAddress,
                   "Host of the game service; by default the game runs its own")
        ->type_name("HOST")
        ->check(checkHost);
    // The range leaves out 0, the port that Servers uses when its local service cannot start.
    app.add_option("--login-port", shell.loginPort, "Port of that service")
        ->capture_default_str()
        ->check(CLI::Range(1, 65535).description(""));
    app.add_option("--check-code", shell.checkCode, "Code that the service expects of its clients")
        ->capture_default_str();
    app.add_option("--debug-password", shell.debugPassword,
                   "Password of the debug login; best kept in a config file");
    app.add_option("--manifest-url", shell.manifestUrl, "The version manifest; by default the login host's")
        ->type_name("URL");
    app.add_option("--time-url", options.servers.timeUrl, "The world time; by default the login host's")
        ->type_name("URL");
    app.add_option("--ca-file", options.caFile, "Certificates to trust besides the system's")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
}

}  // namespace

std::optional<Vec2i> ParseSize(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Vec2i size{0};
    char cross = 0;
    // "540x960" is read to its end and passes. "540x960px" leaves text behind, so eof is false,
    // and "540x" fails at the second number.
    const bool whole = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    // Clamping changes a size that is out of range: 100x960 becomes 160x960, differs from what was
    // read, and gives no size.
    return whole && size == glm::clamp(size, kSmallestSide, kLargestSide) ? std::optional(size)
                                                                          : std::nullopt;
}

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    // The seed is drawn anew on each run and stays unless --seed overwrites it.
    Options options{.dataDir = platform::DataFolder::DefaultPath(), .seed = std::random_device()()};
    CLI::App app("Quillberry, a match-3 game.", "quillberry");
    AddFileOptions(app, options);
    AddWindowOptions(app, options.window);
    app.add_option("--seed", options.seed, "Seed of the random numbers; by default a new one each time");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only its errors");
    AddNetworkOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well. The call prints the help or the complaint and
        // returns the status that main exits with.
        return app.exit(error);
    }
    return options;
}

}  // namespace qb
