/*
 * Chooses between the installed asset folders and those of the build, and lists them in search
 * order.
 */
#include "app/asset_roots.h"

namespace qb {

AssetRoots AssetRoots::Find() {
    std::error_code error;
    const auto installed =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / INSTALLED_ASSETS;
    // With an error code, a missing folder answers false instead of throwing.
    if (std::filesystem::is_directory(installed / "baked", error))
        return {installed / "assets", installed / "baked"};
    return {SOURCE_ASSETS, BAKED_ASSETS};
}

std::vector<std::filesystem::path> AssetRoots::SearchOrder(const std::filesystem::path& extra) const {
    if (extra.empty()) return {written, baked};
    return {extra, written, baked};
}

}  // namespace qb
