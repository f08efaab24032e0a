#include "engine/audio/audio_clip.h"

#include "engine/resources/resources.h"

namespace qb {

void Read(const Value& value, AudioClip& out) {
    out = {};
    if (value.IsNull()) return;

    // These are the folders that the build bakes.
    const std::string& path = value.Text();
    const bool isBaked = path.starts_with("Sound/Effects/") || path.starts_with("Sound/Music/");
    if (!isBaked || !Resources::Current().Exists(path)) value.Fail("unknown clip \"" + path + "\"");
    out.path = path;
}

}  // namespace qb
