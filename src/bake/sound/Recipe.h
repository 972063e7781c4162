// A sound effect as layers of oscillators and noise. docs/sound.md describes the notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Metal, Wood };

// Frequencies in Hz that a value glides through, evenly spread over a layer's length. Empty when not used.
using Sweep = std::vector<float>;

struct Wobble {
    float rate = 0;
    float depth = 0;
};

struct Layer {
    Wave wave = Wave::Sine;
    float at = 0;
    float length = 0;
    float gain = 1;
    float attack = 0;
    float hold = 0;
    std::vector<Sweep> pitches; // one for each strike, used in turn
    Sweep lowpass, highpass, bandpass;
    float resonance = 0;
    Wobble vibrato, tremolo;
    float drive = 0;
    int strikes = 1;
    float every = 0;
    float scatter = 0;
    float fade = 1;
};

struct Recipe {
    std::string name;
    float loudness = 0;
    float room = 0;
    float loopSeconds = 0;
    std::vector<Layer> layers;
};

std::vector<Recipe> ParseRecipes(const std::string& file, std::string_view text);

} // namespace bake
