#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace qb::sound {

using Json = nlohmann::ordered_json;

Json LoadJson(const std::filesystem::path& file);

// Runs `read`, and puts `place` in front of any error that it throws.
template <class Read>
auto At(const std::string& place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

// Reads the fields of a JSON object. One that is left out keeps its default; one nobody asked for is an
// error.
class Record {
public:
    explicit Record(const Json& json);

    template <class T>
    Record& operator()(const std::string& name, T& field) {
        known.insert(name);
        if (json.contains(name)) At(name, [&] { json[name].get_to(field); });
        return *this;
    }

    void RejectUnknown() const;

private:
    const Json& json;
    std::set<std::string> known;
};

template <class Map>
const auto& Named(const Map& map, const std::string& name, const std::string& kind) {
    const auto entry = map.find(name);
    if (entry == map.end()) throw std::runtime_error("unknown " + kind + " \"" + name + "\"");
    return entry->second;
}

}  // namespace qb::sound
