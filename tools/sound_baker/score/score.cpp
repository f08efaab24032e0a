#include "sound_baker/score/recipe.h"

#include <cmath>
#include <random>

namespace qb::sound {
namespace {

// One text, or a list of texts that follow each other.
std::vector<std::string> BarsOf(const Json& line) {
    std::vector<std::string> bars;
    for (const Json& text : line.is_array() ? line : Json::array({line})) {
        for (const std::string& bar : SplitWords(text.get<std::string>(), '|')) bars.push_back(bar);
    }
    if (bars.empty()) throw std::runtime_error("the line is empty");
    return bars;
}

class ScoreReader {
public:
    ScoreReader(const Json& json, const Studio& studio) : studio(studio) {
        Record record(json);
        record("loudness", piece.loudness)("room", piece.room);
        record("tempo", tempo)("beatsPerBar", beatsPerBar)("swing", swing);
        record("parts", parts)("phrases", phrases)("sections", sections).RejectUnknown();
        if (tempo <= 0 || beatsPerBar <= 0)
            throw std::runtime_error("tempo and beatsPerBar must be positive");
    }

    Piece Read() {
        for (size_t i = 0; i < sections.size(); ++i) {
            At("section " + std::to_string(i + 1), [&] { AddSection(sections[i]); });
        }
        for (const auto& [name, part] : parts)
            At(name, [&, &name = name, &part = part] { AddPart(part, stepsOfPart[name]); });
        return piece;
    }

private:
    double BeatLength() const { return 60 / tempo; }
    double BarLength() const { return beatsPerBar * BeatLength(); }

    std::vector<std::string> Resolve(const Json& line) const {
        const auto phrase = line.is_string() ? phrases.find(line.get<std::string>()) : phrases.end();
        return BarsOf(phrase == phrases.end() ? line : phrase->second);
    }

    void Append(std::vector<Step>& steps, const std::vector<std::string>& bars, size_t barCount) const {
        if (barCount % bars.size() != 0) throw std::runtime_error("the line does not fit the section's bars");
        for (size_t bar = 0; bar < barCount; ++bar) {
            const double start = piece.loopLength + bar * BarLength();
            for (Step& step : LayOut(bars[bar % bars.size()], start, BarLength())) steps.push_back(step);
        }
    }

    void AddSection(const Json& section) {
        const std::vector<std::string> chordBars = Resolve(section.at("chords"));
        Append(chords, chordBars, chordBars.size());
        for (const auto& [name, line] : section.items()) {
            if (name == "chords") continue;
            Named(parts, name, "part");
            At(name, [&, &name = name, &line = line] {
                Append(stepsOfPart[name], Resolve(line), chordBars.size());
            });
        }
        piece.loopLength += chordBars.size() * BarLength();
    }

    Chord ChordAt(double time) const {
        constexpr double kRounding = 1e-6;
        const auto next = std::ranges::upper_bound(chords, time + kRounding, {}, &Step::start);
        if (next == chords.begin()) return {};
        return Named(studio.chords, std::prev(next)->text, "chord");
    }

    // Moves the middle of each beat to `swing`.
    double Swung(double time) const {
        double beat = 0;
        const double within = std::modf(time / BeatLength(), &beat);
        const double moved =
            within < 0.5 ? std::lerp(0.0, swing, 2 * within) : std::lerp(swing, 1.0, 2 * within - 1);
        return (beat + moved) * BeatLength();
    }

    // No player strikes twice alike.
    void Perform(Note& note) {
        constexpr float kVelocitySpread = 0.2f;
        const double end = Swung(note.start + note.length);
        note.start = Swung(note.start);
        note.length = end - note.start;
        note.velocity *=
            1 - kVelocitySpread * static_cast<float>(random()) / static_cast<float>(random.max());
    }

    void AddPart(const Json& json, const std::vector<Step>& steps) {
        Record record(json);
        Part part = studio.ReadPart(record);
        int octave = 0;
        double strum = 0;
        record("octave", octave)("strum", strum).RejectUnknown();

        part.notes = NotesOf(
            steps, [this](double time) { return ChordAt(time); }, strum);
        for (Note& note : part.notes) {
            note.pitch += 12 * octave;
            Perform(note);
        }
        piece.parts.push_back(std::move(part));
    }

    const Studio& studio;
    double tempo = 120;  // beats a minute
    int beatsPerBar = 4;
    double swing = 0.5;
    std::map<std::string, Json> parts;
    std::map<std::string, Json> phrases;
    std::vector<Json> sections;

    Piece piece;
    std::vector<Step> chords;
    std::map<std::string, std::vector<Step>> stepsOfPart;
    std::minstd_rand random;
};

}  // namespace

Piece ReadScore(const Json& json, const Studio& studio) {
    return ScoreReader(json, studio).Read();
}

}  // namespace qb::sound
