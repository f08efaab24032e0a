/*
 * Turns the manifest's JSON text into key and value strings, with limits on size and nesting.
 */
#include "shell/login/version_manifest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "shell/common/utils.h"

namespace qb {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t kMostBytes = 64 << 10;
// Copying and printing JSON recurse, so a deep document would overflow the stack.
constexpr int kDeepestNesting = 16;

bool CheckDepth(int depth, Document::parse_event_t, Document&) {
    // Passes through the parser, whose `allow_exceptions=false` silences only its own errors.
    if (depth > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
    return true;
}

}  // namespace

std::vector<ManifestEntry> ParseManifest(std::string_view text) {
    if (text.size() > kMostBytes) throw std::runtime_error("it is too large");
    const Document document = Document::parse(Utils::ToUTF8(text), CheckDepth, /*allow_exceptions=*/false);
    // Malformed text ends up here too, as a discarded value is no object.
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");

    std::vector<ManifestEntry> entries;
    for (const auto& [key, value] : document.items()) {
        // The number 7001 and the string "7001" both give 7001.
        entries.push_back({key, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    return entries;
}

}  // namespace qb
