#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace qb {

// A file of premultiplied 0xAARRGGBB pixels, row by row from the top.
struct AtlasPage {
    std::filesystem::path file;
    Vec2i size{0};
};

// What the art baker made: each sprite's name, size and place, without its pixels.
class SpriteIndex {
public:
    // The index of a folder of baked assets, read once a process. Throws when it is missing or damaged.
    static const SpriteIndex& Load(const std::filesystem::path& bakedFolder);

    Sprite Add(SpriteInfo sprite);
    Sprite Find(std::string_view name) const;
    const AtlasPage& PageOf(Sprite sprite) const { return pages.at(sprite.Info().page); }

    std::vector<AtlasPage> pages;

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

}  // namespace qb
