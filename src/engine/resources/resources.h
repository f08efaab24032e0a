#pragma once

#include <filesystem>
#include <typeindex>
#include <unordered_map>

#include "engine/resources/component_registry.h"
#include "engine/resources/fields.h"

namespace qb {

// The asset folders, and what has been read from them. It holds nothing of a running game, so any number of
// engines can use one Resources in turn. A resource path has no extension: "Blocks/SolidBlock".
class Resources {
public:
    // Earlier folders hide later ones.
    explicit Resources(std::vector<std::filesystem::path> folders);
    ~Resources();
    // Those of the running engine.
    static Resources& Current();

    ComponentRegistry components;

    // The file at `relative`, extension included. A path that would leave the folders finds nothing.
    std::optional<std::filesystem::path> Locate(std::string_view relative) const;
    std::optional<std::string> ReadFile(std::string_view relative) const;
    // Supplies a file from memory, ahead of the folders. Call it before the file is first read.
    void AddFile(std::string relative, std::string contents);

    bool Exists(std::string_view path) const;
    // The resource paths directly in `folder`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;

    // Parsed once, and valid as long as this object. Both throw AssetError.
    Value Load(std::string_view path);
    // A template or scene with its includes and overrides worked in; see docs/content.md.
    const Json& ObjectTree(std::string_view path);

    // What `make` returns, made on the first call for this type and key.
    template <class T, class Make>
    T& Cached(std::string_view key, Make make) {
        auto& ofType = cache[typeid(T)];
        auto entry = ofType.find(key);
        if (entry == ofType.end()) entry = ofType.emplace(key, std::shared_ptr<T>(new T(make()))).first;
        return *static_cast<T*>(entry->second.get());
    }

    // What `make` returns for JSON that this object holds, made on the first call for this type and JSON, so
    // that what is read from an asset over and over is worked out once.
    template <class T, class Make>
    T& Prepared(const Json& json, Make make) {
        auto& ofType = prepared[typeid(T)];
        auto entry = ofType.find(&json);
        if (entry == ofType.end()) entry = ofType.emplace(&json, std::shared_ptr<T>(new T(make()))).first;
        return *static_cast<T*>(entry->second.get());
    }

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::string, std::less<>> memoryFiles;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
    std::map<std::type_index, std::unordered_map<const Json*, std::shared_ptr<void>>> prepared;
    std::vector<std::string> includeChain;
};

// A fresh copy of the record or list in a resource. Throws AssetError.
template <class T>
T LoadAsset(std::string_view path) {
    return Resources::Current().Load(path).As<T>();
}

}  // namespace qb
