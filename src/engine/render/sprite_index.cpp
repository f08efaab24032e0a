/*
 * Loads baked sprite descriptions from JSON and keeps one index per folder until the process ends.
 * Load guards the cache, Read parses the file and ReadPage adds one page's sprites. Sprite handles
 * point at entries of the map, which keep their addresses when the map grows or is moved.
 */
#include "engine/render/sprite_index.h"

#include <fmt/core.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace qb {
namespace {

template <class Vector>
Vector Pair(const nlohmann::json& json) {
    using Number = typename Vector::value_type;
    return {json.at(0).get<Number>(), json.at(1).get<Number>()};
}

void ReadPage(const nlohmann::json& page, const std::filesystem::path& folder, SpriteIndex& index) {
    const Vec2i pageSize = Pair<Vec2i>(page.at("size"));
    for (const auto& [name, sprite] : page.at("sprites").items()) {
        const auto& border = sprite.at("border");
        index.Add({.name = name,
                   .pixels = Pair<Vec2i>(sprite.at("size")),
                   .pixelsPerUnit = sprite.at("ppu"),
                   .pivot = Pair<Vec2>(sprite.at("pivot")),
                   .border = {border.at(0), border.at(1), border.at(2), border.at(3)},
                   .page = static_cast<int>(index.pages.size()),
                   .pagePosition = Pair<Vec2i>(sprite.at("at"))});
    }
    // Added after its sprites, which took the earlier count of pages as their page number: 0 on
    // the first page.
    index.pages.push_back({folder / page.at("file").get<std::string>(), pageSize});
}

SpriteIndex Read(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "sprites.json";
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    try {
        SpriteIndex index;
        for (const auto& page : nlohmann::json::parse(file)) ReadPage(page, folder, index);
        return index;
    } catch (const nlohmann::json::exception& error) {
        // Bad syntax, a missing key and a wrong type all end here, and the message gains the path.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace

const SpriteIndex& SpriteIndex::Load(const std::filesystem::path& bakedFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, SpriteIndex> loaded;
    const std::scoped_lock lock(mutex);
    // Read under the lock, so a second thread waits instead of loading again. If reading throws,
    // nothing is stored and the next call tries afresh.
    if (!loaded.contains(bakedFolder)) loaded.emplace(bakedFolder, Read(bakedFolder / "Atlases"));
    return loaded.at(bakedFolder);
}

Sprite SpriteIndex::Add(SpriteInfo sprite) {
    // Looked up before the move takes the name away. A name added twice overwrites its entry in
    // place, so handles already given out show the new data.
    SpriteInfo& stored = sprites[sprite.name];
    stored = std::move(sprite);
    return Sprite(stored);
}

Sprite SpriteIndex::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : Sprite(found->second);
}

}  // namespace qb
