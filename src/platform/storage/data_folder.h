#pragma once

#include <filesystem>

namespace qb::platform {

// The folder of the player's files, held by one process at a time.
class DataFolder {
public:
    // Creates the folder if need be and makes it private. Throws, with a line fit for the player, if it is
    // unusable or in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    static std::filesystem::path DefaultPath();
    // Takes the folder and everything in it from every user but its owner.
    static void MakePrivate(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lockFile = -1;
};

}  // namespace qb::platform
