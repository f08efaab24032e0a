#include "sound_baker/score/recipe.h"

namespace qb::sound {
namespace {

Part ReadEffectPart(const Json& json, const Studio& studio) {
    Record record(json);
    Part part = studio.ReadPart(record);
    std::string line;
    double start = 0;
    double step = 0.1;
    record("notes", line)("at", start)("step", step).RejectUnknown();

    const std::vector<Step> steps = LayOut(line, start, step * SplitWords(line).size());
    part.notes = NotesOf(steps, [](double) { return Chord(); });
    return part;
}

}  // namespace

Piece ReadEffect(const Json& json, const Studio& studio) {
    Piece piece;
    std::vector<Json> parts;
    Record{json}("loudness", piece.loudness)("room", piece.room)("parts", parts).RejectUnknown();
    for (const Json& part : parts) {
        const std::string place = "part " + std::to_string(piece.parts.size() + 1);
        piece.parts.push_back(At(place, [&] { return ReadEffectPart(part, studio); }));
    }
    return piece;
}

}  // namespace qb::sound
