/*
 * Feeds any text to the parsers of the lookup reply and the version manifest. The results are
 * dropped, as what counts is how the parsers end.
 */
#include <cstdint>
#include <stdexcept>

#include "shell/connection/gateway_address.h"
#include "shell/login/version_manifest.h"

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Outside the try, so an exception from here is a finding, even a runtime_error.
    ParseLookupReply(text).IsSound();
    try {
        for (const ManifestEntry& entry : ParseManifest(text)) {
            ParseDecimal(entry.value);
            IsHost(entry.value);
        }
    } catch (const std::runtime_error&) {
        // A refusal. Any other exception is a finding.
    }
    return 0;
}
