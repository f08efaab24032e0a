/*
 * Checks how a score turns into timed notes and how a faulty one is refused. Both tests go through
 * Read, which pairs the score with a small studio of one instrument and two chords, so that
 * pitches and error texts can be worked out by hand.
 */
#include "sound_baker/score/recipe.h"

#include <gmock/gmock.h>

namespace qb::sound {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

const Json kScore = Json::parse(R"({
    "tempo": 60, "beatsPerBar": 2, "swing": 0.75,
    "parts": { "lead": { "instrument": "sine" } },
    "phrases": { "call": "1 C#5 - ." },
    "sections": [ { "chords": "C | F", "lead": "call" }, { "chords": "C F", "lead": ". 1+2" } ] })");

Piece Read(const Json& score) {
    return ReadScore(score, Studio::Read(Json::parse(R"({
        "instruments": { "sine": [{ "partials": [[1, 1, 0.1]] }] },
        "chords": { "C": "C4 E4", "F": "F4 A4" } })")));
}

// The fourth field of a note is left unchecked; times allow for rounding.
auto IsNote(int pitch, double start, double length) {
    return FieldsAre(DoubleNear(start, 1e-9), DoubleNear(length, 1e-9), pitch, testing::_);
}

// C#5 starts at 0.75 and "-" holds it to 1.75, hence length 1. The one-bar phrase repeats over F
// from second 2. Section 2 starts at 4, and its second beat has F, so "1+2" gives 65 and 69 at 5.
TEST(ScoreTest, LinesRepeatFollowTheChordsAndSwing) {
    const Piece piece = Read(kScore);
    EXPECT_EQ(piece.loopLength, 6);
    EXPECT_THAT(piece.parts.at(0).notes,
                ElementsAre(IsNote(60, 0, 0.75), IsNote(73, 0.75, 1), IsNote(65, 2, 0.75),
                            IsNote(73, 2.75, 1), IsNote(65, 5, 1), IsNote(69, 5, 1)));
}

TEST(ScoreTest, MistakesAreRefusedWithTheirPlace) {
    // Places count sections from 0, but messages count from 1: "/sections/1" is "section 2".
    const std::array<const char*, 3> cases[] = {
        {"/phrases/call", "C4 H4", "lead: \"H4\" is not a note"},
        {"/phrases/call", "3", "lead: the chord has no note 3"},
        {"/phrases/call", "1 | 1 | 1", "section 1: lead: the line does not fit"},
        {"/sections/1/chords", "Z", "unknown chord \"Z\""},
        {"/sections/1/leed", "1", "section 2: unknown part \"leed\""},
        {"/parts/lead/instrument", "tuba", "lead: unknown instrument \"tuba\""},
        {"/parts/lead/volume", "11", "lead: unknown field \"volume\""},
    };
    for (const auto& [place, mistake, error] : cases) {
        // A fresh copy keeps one mistake out of the next case. Assigning through the pointer also
        // adds keys that are absent, such as "leed".
        Json score = kScore;
        score[Json::json_pointer(place)] = mistake;
        EXPECT_THAT([&] { Read(score); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(error)));
    }
}

}  // namespace
}  // namespace qb::sound
