#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct ManifestEntry {
    std::string key;
    std::string value;  // a text without its quotes; anything else as JSON
};

// The manifest's properties in document order. Throws `std::runtime_error` unless the text is one JSON object
// of a sensible size.
std::vector<ManifestEntry> ParseManifest(std::string_view text);

}  // namespace qb
