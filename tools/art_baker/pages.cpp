/*
 * Turns packed pages into files of raw pixels. WritePages first renders the missing drawings as
 * PNG files in the cache, then builds the pages from those, and last removes page files that are
 * out of use. The first step must finish before the second, which loads each PNG without checking
 * for it. A recipe beside each page records what it was made of, so that an unchanged page is left
 * alone.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <set>

#include "atlas.h"

namespace qb::art {
namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 4;

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, so at least one worker is made.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands out each index once, and a worker that finishes early takes
            // the next.
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    // get passes on an exception from a worker. The other futures then wait in their destructors,
    // so the counter outlives the threads that use it.
    for (auto& worker : workers) worker.get();
}

// Files are written under this name and then renamed, so that no reader ever sees half of one.
fs::path Unfinished(const fs::path& file) {
    // The process id keeps builds that share a cache from writing to the same temporary file. It
    // lies beside the final file, since a rename cannot cross file systems.
    return fmt::format("{}.{}.tmp", file.string(), getpid());
}

fs::path CachedPng(const Drawing& drawing, const fs::path& cache) {
    // An edited drawing gets a new name, so a PNG in the cache never has to be replaced.
    return cache / fmt::format("{}-{:x}.png", drawing.name, Fingerprint(drawing));
}

void Rasterise(const Drawing& drawing, const fs::path& png) {
    std::vector<std::string> words{"rsvg-convert", fmt::format("--width={}", drawing.width),
                                   fmt::format("--height={}", drawing.height),
                                   "--output=" + Unfinished(png).string(), fs::absolute(drawing.file)};
    // These point into `words`, which must stay unchanged until the child has started. The list
    // ends with a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both an error exit and death by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(drawing.file.string() + ": rsvg-convert failed");
    }
    fs::rename(Unfinished(png), png);
}

uint32_t Premultiplied(const stbi_uc* rgba) {
    const uint32_t alpha = rgba[3];
    // Adding 127 rounds to the nearest: channel 200 at alpha 130 gives 26127 / 255 = 102, where
    // plain division would give 101.
    const auto scaled = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(rgba[0]) << 16 | scaled(rgba[1]) << 8 | scaled(rgba[2]);
}

void Paste(const Drawing& drawing, const fs::path& png, std::vector<uint32_t>& page, int pageWidth) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load(png.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    // A picture of another size would spill over its neighbours or past the end of the page.
    if (!rgba || width != drawing.width || height != drawing.height) {
        throw std::runtime_error(png.string() + ": not the picture that was asked for");
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // On a page 1024 wide, pixel (3, 1) of a drawing at (10, 2) goes to 3 * 1024 + 13 =
            // 3085.
            page[(drawing.y + y) * pageWidth + drawing.x + x] =
                Premultiplied(rgba.get() + (y * width + x) * kChannels);
        }
    }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(Unfinished(path), std::ios::binary);
    // Flushed before the test, so that a full disk is noticed before the rename.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot write");
    fs::rename(Unfinished(path), path);
}

void WritePage(const Page& page, const fs::path& folder, const fs::path& cache) {
    std::string recipe;
    for (const Drawing& drawing : page.drawings) {
        recipe += fmt::format("{:x}@{},{};", Fingerprint(drawing), drawing.x, drawing.y);
    }
    const fs::path file = folder / page.fileName;
    const fs::path recipeFile = fs::path(file).replace_extension(".recipe");
    std::string lastRecipe;
    // A recipe has no spaces, so this reads it whole. A missing file leaves the string empty.
    std::ifstream(recipeFile) >> lastRecipe;
    // The page is checked too, because cleaning up removes pages but not their recipes.
    if (recipe == lastRecipe && fs::exists(file)) return;

    // Starts as zeros, so pixels that no drawing covers are transparent.
    std::vector<uint32_t> pixels(static_cast<size_t>(page.width) * page.height);
    for (const Drawing& drawing : page.drawings)
        Paste(drawing, CachedPng(drawing, cache), pixels, page.width);
    WriteFile(file, {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint32_t)});
    // Written last: if the run stops before this, the old recipe no longer matches and the page is
    // built again.
    WriteFile(recipeFile, recipe);
}

}  // namespace

void WritePages(const std::vector<Page>& pages, const fs::path& folder, const fs::path& cache) {
    std::vector<Drawing> drawings;
    std::set<fs::path> used;
    for (const Page& page : pages) {
        drawings.insert(drawings.end(), page.drawings.begin(), page.drawings.end());
        used.insert(page.fileName);
    }

    fs::create_directories(cache);
    ForEachInParallel(drawings.size(), [&](size_t i) {
        const fs::path png = CachedPng(drawings[i], cache);
        // PNG files get their final name only when complete, so one that exists can be used as it
        // is.
        if (!fs::exists(png)) Rasterise(drawings[i], png);
    });
    ForEachInParallel(pages.size(), [&](size_t i) { WritePage(pages[i], folder, cache); });

    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".pixels" && !used.contains(file.filename())) fs::remove(file);
    }
}

}  // namespace qb::art
