#pragma once

#include <vector>

namespace qb::sound {

// Times are in seconds. A decay or release is the time in which the amplitude falls to 1/e; 0 means never.

struct Partial {
    float ratio = 1;  // to the note's frequency
    float amplitude = 1;
    float decay = 0;  // at C5; lower notes ring longer
};

// One layer of an instrument: sine partials, and noise filtered to a band around the note.
struct Layer {
    std::vector<Partial> partials;
    float noise = 0;  // amplitude
    float noiseDecay = 0;
    float resonance = 1;  // the band's Q
    float grains = 0;     // bursts a second that the noise is broken into

    float attack = 0.005f;
    float release = 0;  // from the note's end

    float transpose = 0;  // semitones, as are the next three
    float bend = 0;       // where the pitch starts; it settles on the note within a few `bendTime`
    float glide = 0;      // how far it travels by the note's end
    float vibrato = 0;
    float bendTime = 0.02f;
    float vibratoRate = 5;  // Hz
    float chorus = 0;       // cents between the left and the right channel
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;  // semitones; C4 is 60
    float velocity = 1;
};

struct Part {
    Instrument instrument;
    float level = 0;  // loudness beside the other parts, in dB, whatever the instrument
    float pan = 0;    // -1 left to 1 right
    float reverb = 0.2f;
    std::vector<Note> notes;
};

// An effect or a track, ready to be rendered.
struct Piece {
    std::vector<Part> parts;
    double loopLength = 0;  // 0 for an effect
    float loudness = -20;   // LUFS: a track's average, an effect's loudest moment
    float room = 0.7f;      // the reverb's time to fall by 60 dB
};

}  // namespace qb::sound
