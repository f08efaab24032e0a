/*
 * Turns JSON into the instruments and chords that parts refer to by name. Studio::Read splits the
 * input into two maps, passes each layer to ReadLayer and each word of a chord to ParsePitch, and
 * collects the results under the same names. ReadPart works on the finished Studio, since it
 * resolves the instrument's name there.
 */
#include "sound_baker/score/studio.h"

#include <algorithm>
#include <array>

namespace qb::sound {
namespace {

Layer ReadLayer(const Json& json) {
    Layer layer;
    std::vector<std::array<float, 3>> partials;
    Record record(json);
    record("partials", partials)("attack", layer.attack)("release", layer.release);
    record("noise", layer.noise)("noiseDecay", layer.noiseDecay);
    record("resonance", layer.resonance)("grains", layer.grains);
    record("transpose", layer.transpose)("bend", layer.bend)("bendTime", layer.bendTime)("glide",
                                                                                         layer.glide);
    record("vibrato", layer.vibrato)("vibratoRate", layer.vibratoRate)("chorus", layer.chorus);
    record.RejectUnknown();
    for (const auto& [ratio, amplitude, decay] : partials)
        layer.partials.push_back({ratio, amplitude, decay});

    // A decay of 0 means the sound holds its level for ever, so only a release can end it. With
    // both at 0, Voice would get an infinite length. noiseDecay counts only if there is noise to
    // hear.
    const bool sustains = std::ranges::count(layer.partials, 0.0f, &Partial::decay) > 0 ||
                          (layer.noise > 0 && layer.noiseDecay == 0);
    if (sustains && layer.release <= 0) throw std::runtime_error("a sound without a decay needs a release");
    return layer;
}

}  // namespace

Studio Studio::Read(const Json& json) {
    std::map<std::string, std::vector<Json>> instruments;
    std::map<std::string, std::string> chords;
    Record{json}("instruments", instruments)("chords", chords).RejectUnknown();

    Studio studio;
    for (const auto& [name, layers] : instruments) {
        for (const Json& layer : layers) {
            // The entry is created by its first layer, so a name with an empty list gets none.
            studio.instruments[name].push_back(At(name, [&] { return ReadLayer(layer); }));
        }
    }
    for (const auto& [name, notes] : chords) {
        for (const std::string& note : SplitWords(notes)) {
            studio.chords[name].push_back(At(name, [&] { return ParsePitch(note); }));
        }
    }
    return studio;
}

Part Studio::ReadPart(Record& record) const {
    Part part;
    std::string instrument;
    record("instrument", instrument)("level", part.level)("pan", part.pan)("reverb", part.reverb);
    part.instrument = Named(instruments, instrument, "instrument");
    return part;
}

}  // namespace qb::sound
