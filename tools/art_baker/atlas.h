#pragma once

#include "drawing.h"

namespace qb::art {

struct Page {
    std::string fileName;
    int width = 0, height = 0;
    std::vector<Drawing> drawings;
};

// Drawings of one group share pages; a large one gets a page of its own.
std::vector<Page> Pack(const std::vector<Drawing>& drawings);

void WriteIndex(const std::vector<Page>& pages, const std::filesystem::path& folder);

// Rasterises the drawings that are not yet in `cache`, rewrites the pages that changed and removes those
// that are no longer used. Pages are raw pixels, so that the game can map them instead of decoding them.
void WritePages(const std::vector<Page>& pages, const std::filesystem::path& folder,
                const std::filesystem::path& cache);

}  // namespace qb::art
