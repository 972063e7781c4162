// A piece of music as notes for General MIDI instruments. docs/sound.md describes the notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Note {
    double start; // in seconds, like the length
    double length;
    int key;
    int velocity;
};

struct Track {
    int program = 0;
    bool isDrums = false;
    int volume = 0;
    int pan = 0; // -64 is hard left, 63 hard right
    int reverb = 0;
    std::vector<Note> notes;
};

struct Score {
    double seconds = 0;
    bool loops = false;
    float loudness = 0;
    std::vector<Track> tracks;
};

Score ParseScore(const std::string& file, std::string_view text);

} // namespace bake
