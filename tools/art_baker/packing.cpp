/*
 * Places drawings on pages and writes the index that tells where each one lies. Pack gives large
 * drawings a page of their own and sorts the rest by group; FillPage then fills one page after
 * another until the group has none waiting. The positions it stores in the drawings serve both the
 * index and the pixel pages.
 */
#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "atlas.h"

namespace qb::art {
namespace {

constexpr int kPageSide = 1024;
// The limit is 262144 pixels: a drawing of 1024 by 256 may still share a page, one of 1024 by 257
// may not.
constexpr int kLargestSharedArea = 512 * 512;

bool IsLarge(const Drawing& drawing) {
    // What passes as not large fits an empty page, so FillPage places at least one drawing per
    // call. The loop in Pack needs this to end.
    return std::max(drawing.width, drawing.height) > kPageSide ||
           drawing.width * drawing.height > kLargestSharedArea;
}

// Moves as many of `waiting` as fit onto a page. The game samples each sprite by itself, so they need no gap.
Page FillPage(std::string fileName, std::vector<Drawing>& waiting) {
    std::vector<stbrp_rect> rects;
    rects.reserve(waiting.size());
    for (const Drawing& drawing : waiting) rects.push_back({.w = drawing.width, .h = drawing.height});
    // With as many nodes as the page is wide, the packer can place to the pixel. They must outlive
    // the packing call.
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_context context;
    stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page{std::move(fileName)};
    std::vector<Drawing> left;
    // The packer hands the rectangles back in their first order, so index i still means the same
    // drawing.
    for (size_t i = 0; i < rects.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            left.push_back(waiting[i]);
            continue;
        }
        Drawing& placed = page.drawings.emplace_back(waiting[i]);
        placed.x = rect.x;
        placed.y = rect.y;
        // The page shrinks to the area in use: two drawings 300 wide, side by side, make it 600
        // wide.
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    waiting = std::move(left);
    return page;
}

}  // namespace

std::vector<Page> Pack(const std::vector<Drawing>& drawings) {
    std::vector<Page> pages;
    std::map<std::string, std::vector<Drawing>> groups;
    for (const Drawing& drawing : drawings) {
        if (IsLarge(drawing)) {
            // The drawing stays at 0, 0 and fills the page.
            pages.push_back({drawing.name + ".pixels", drawing.width, drawing.height, {drawing}});
        } else {
            groups[drawing.group].push_back(drawing);
        }
    }
    for (auto& [group, waiting] : groups) {
        // Numbers start at 1, as in "fruit.1.pixels" and "fruit.2.pixels".
        for (int number = 1; !waiting.empty(); ++number) {
            pages.push_back(FillPage(fmt::format("{}.{}.pixels", group, number), waiting));
        }
    }
    return pages;
}

void WriteIndex(const std::vector<Page>& pages, const std::filesystem::path& folder) {
    auto index = nlohmann::json::array();
    for (const Page& page : pages) {
        auto sprites = nlohmann::json::object();
        for (const Drawing& drawing : page.drawings) {
            // Pairs that start with a string make an object; pairs of numbers stay arrays.
            sprites[drawing.name] = {{"at", {drawing.x, drawing.y}},
                                     {"size", {drawing.width, drawing.height}},
                                     {"ppu", drawing.pixelsPerUnit},
                                     {"pivot", drawing.pivot},
                                     {"border", drawing.border}};
        }
        index.push_back({{"file", page.fileName}, {"size", {page.width, page.height}}, {"sprites", sprites}});
    }
    std::ofstream file;
    // Set before opening, so that a failed open throws as well as a failed write.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(folder / "sprites.json");
    file << index << std::endl;
}

}  // namespace qb::art
