#pragma once

#include <string>

namespace qb {

class Value;

// An effect or a track, or none. A field of this type is written as the resource path of the clip's recipe.
struct AudioClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

void Read(const Value& value, AudioClip& out);

}  // namespace qb
