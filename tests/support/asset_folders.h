#pragma once

#include <filesystem>
#include <vector>

namespace qb {

// The shipped assets, as this build has them.
std::vector<std::filesystem::path> TestAssetFolders();

}  // namespace qb
