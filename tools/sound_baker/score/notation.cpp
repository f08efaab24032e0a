#include "sound_baker/score/notation.h"

#include <sstream>
#include <stdexcept>

namespace qb::sound {
namespace {

constexpr float kLoud = 1.35f;
constexpr float kSoft = 0.55f;

bool IsDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

float TakeVelocity(std::string& text) {
    if (!text.ends_with('!') && !text.ends_with('\'')) return 1;
    const float velocity = text.back() == '!' ? kLoud : kSoft;
    text.pop_back();
    return velocity;
}

int NoteOfChord(const Chord& chord, const std::string& digit) {
    const auto index = static_cast<size_t>(digit[0] - '1');
    if (index >= chord.size()) throw std::runtime_error("the chord has no note " + digit);
    return chord[index];
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

int ParsePitch(const std::string& name) {
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t letter = name.empty() ? std::string_view::npos : kLetters.find(name[0]);
    const bool isSharp = name.size() > 1 && name[1] == '#';
    if (letter == std::string_view::npos || !IsDigit(name.substr(isSharp ? 2 : 1))) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    const int octave = name.back() - '0';
    return 12 * (octave + 1) + static_cast<int>(letter) + isSharp;
}

std::vector<Step> LayOut(const std::string& text, double start, double length) {
    const std::vector<std::string> words = SplitWords(text);
    std::vector<Step> steps;
    for (const std::string& word : words) {
        const double each = length / words.size();
        steps.push_back({word, start + each * steps.size(), each});
    }
    return steps;
}

std::vector<Note> NotesOf(const std::vector<Step>& steps, const std::function<Chord(double)>& chordAt,
                          double strum) {
    std::vector<Note> notes;
    size_t firstSounding = 0;
    for (auto [text, start, length] : steps) {
        if (text == "-") {
            for (size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += length;
            continue;
        }
        firstSounding = notes.size();
        if (text == ".") continue;

        const float velocity = TakeVelocity(text);
        for (const std::string& name : SplitWords(text, '+')) {
            const int pitch = IsDigit(name) ? NoteOfChord(chordAt(start), name) : ParsePitch(name);
            notes.push_back({start + strum * (notes.size() - firstSounding), length, pitch, velocity});
        }
    }
    return notes;
}

}  // namespace qb::sound
