/*
 * Lists the SOURCE_ASSETS folder first, then the BAKED_ASSETS one.
 */
#include "support/asset_folders.h"

namespace qb {

std::vector<std::filesystem::path> TestAssetFolders() {
    return {SOURCE_ASSETS, BAKED_ASSETS};
}

}  // namespace qb
