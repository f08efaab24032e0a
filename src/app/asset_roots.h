#pragma once

#include <filesystem>
#include <vector>

namespace qb {

// Where the shipped assets are: beside an installed program, or else where this build has them.
struct AssetRoots {
    std::filesystem::path written, baked;

    static AssetRoots Find();
    // `extra`, unless it is empty, is searched first.
    std::vector<std::filesystem::path> SearchOrder(const std::filesystem::path& extra) const;
};

}  // namespace qb
