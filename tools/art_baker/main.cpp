/*
 * Runs the art baker from the command line, writing either the sprite index or the pixel pages.
 * Both modes read and pack the same drawings in the same way, so separate runs agree on file names
 * and positions as long as the art is unchanged. Errors end up as one message and a failing exit
 * status.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "atlas.h"

namespace {

constexpr const char* kUsage = R"(Usage: art_baker index ART_FOLDER OUTPUT_FOLDER
       art_baker pages ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER
QUILLBERRY_ART_CACHE, when set, replaces CACHE_FOLDER, so that several builds can share one.
)";

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool wantsIndex = arguments.size() == 3 && arguments[0] == "index";
    const bool wantsPages = arguments.size() == 4 && arguments[0] == "pages";
    if (!wantsIndex && !wantsPages) {
        fmt::print(stderr, kUsage);
        return EXIT_FAILURE;
    }

    const auto pages = qb::art::Pack(qb::art::ReadDrawings(arguments[1]));
    // WriteIndex and WritePages expect this folder to exist.
    std::filesystem::create_directories(arguments[2]);
    if (wantsIndex) {
        qb::art::WriteIndex(pages, arguments[2]);
    } else {
        const char* sharedCache = std::getenv("QUILLBERRY_ART_CACHE");
        // CACHE_FOLDER must be given even when the variable replaces it.
        qb::art::WritePages(pages, arguments[2], sharedCache ? sharedCache : arguments[3]);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "art_baker: error: {}\n", error.what());
    return EXIT_FAILURE;
}
