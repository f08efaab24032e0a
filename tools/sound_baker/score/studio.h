#pragma once

#include "sound_baker/score/notation.h"
#include "sound_baker/score/record.h"

#include <map>

namespace qb::sound {

// What all effects and tracks share.
struct Studio {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Chord> chords;

    static Studio Read(const Json& json);

    // Reads the fields that every part has, and leaves the others to the caller.
    Part ReadPart(Record& record) const;
};

}  // namespace qb::sound
