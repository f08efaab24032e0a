#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::art {

// An SVG file that becomes a sprite.
struct Drawing {
    std::filesystem::path file;
    std::string name, group;
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> border{};  // left, top, right, bottom
    int x = 0, y = 0;               // on its page
};

// Every drawing below `folder` but those in "defs" folders, sorted by path. Throws, naming the file, on a
// bad root element or a name used twice.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

// Changes when the file, or any file that it refers to, does.
size_t Fingerprint(const Drawing& drawing);

}  // namespace qb::art
