/*
 * Gives a test a folder on disk that lives as long as the object, with helpers that write and read
 * whole files by a path relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qb {

// A fresh folder that is removed with all its content.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillberry-XXXXXX";
        // mkdtemp replaces the X's in place, so the path is taken from the pattern afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the first owner still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((path / name).parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }

    std::string Read(const std::filesystem::path& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

}  // namespace qb
