#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace qb {

struct PreviewOptions {
    std::string subject;
    std::filesystem::path output = "preview.png";
    std::filesystem::path assets;
    Vec2i size{540, 960};
    int frames = 60;
    int shots = 1;
    int skip = 0;  // frames before those that the pictures are spread over
    int columns = 4;
    int seed = 1;
    float cameraSize = 5;
    std::vector<std::pair<std::string, int>> settings;
    std::vector<std::pair<int, std::string>> actions;
};

// Saves the picture, and returns the errors that were logged on the way.
std::vector<std::string> Preview(const PreviewOptions& options);

}  // namespace qb
