#pragma once

#include "sound_baker/score/piece.h"

#include <functional>
#include <string>

// A line of music is a row of blank-separated steps:
//   C5  F#4     a note                      C4+E4+G4   several at once
//   1 to 9      that note of the chord      E5!  E5'   louder, softer
//   -           the step before goes on     .          a rest
// In a score, "|" separates bars, and a bar's steps share its time equally.

namespace qb::sound {

using Chord = std::vector<int>;

struct Step {
    std::string text;
    double start = 0;
    double length = 0;
};

std::vector<std::string> SplitWords(const std::string& text, char separator = ' ');
int ParsePitch(const std::string& name);

// Spreads the steps of `text` over `length` seconds from `start`.
std::vector<Step> LayOut(const std::string& text, double start, double length);

// `strum` is the delay from each note of a step to its next.
std::vector<Note> NotesOf(const std::vector<Step>& steps, const std::function<Chord(double time)>& chordAt,
                          double strum = 0);

}  // namespace qb::sound
