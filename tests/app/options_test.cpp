/*
 * Runs the option parser on whole command lines, with the program's name put in front as argv has
 * it, and checks which of its two results comes back: the options, or an exit code.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qb {
namespace {

std::variant<Options, int> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "quillberry");
    return ParseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, TheCommandLineWinsOverTheConfigFile) {
    const TempFolder folder;
    const auto config = folder.Write("game.ini", "seed = 5\nsize = 600x800\nrenderer = software\n");
    // The file comes first on the line and sets three values; only the seed is named again, so 9
    // replaces 5 and the rest stay.
    const auto options = std::get<Options>(Parse({"--config", config.c_str(), "--seed", "9"}));
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(options.window.size, Vec2i(600, 800));
    EXPECT_EQ(options.window.renderer, platform::RendererChoice::Software);
}

TEST(Options, BadOnesEndTheProgram) {
    const TempFolder folder;
    const auto misspelt = folder.Write("game.ini", "sead = 5\n");
    const std::vector<const char*> cases[] = {
        {"--login-address", "host/path"},
        {"--login-port", "65536"},
        {"--size", "540"},
        {"--size", "540x960x1"},
        {"--size", "0x960"},
        {"--assets", "/no/such"},
        {"--config", "/no/such.ini"},
        {"--config", misspelt.c_str()},
    };
    for (const auto& words : cases) {
        const auto result = Parse(words);
        // Exit code 0 would count as success, so holding an int is not enough.
        EXPECT_TRUE(std::holds_alternative<int>(result) && std::get<int>(result) != 0) << words[1];
    }
}

}  // namespace
}  // namespace qb
