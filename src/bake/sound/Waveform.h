// Rendered sound, and the mastering that every clip goes through on its way into a WAV file.
#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds)
{
    return static_cast<size_t>(seconds * kSampleRate);
}

struct Waveform {
    int channels = 1;
    std::vector<float> samples; // interleaved

    size_t Frames() const { return samples.size() / channels; }
};

// The level of the loudest fifth of a second in dB below full scale, with the lows discounted as the ear does.
float Loudness(const Waveform& sound);

// Brings a sound to a loudness, with its peaks kept clear of full scale. A one-shot (loopFrames 0) loses its silent
// tail and starts and ends on zero; a loop is cut to loopFrames, and what rings on beyond is laid over its start.
void Master(Waveform& sound, float loudness, size_t loopFrames);

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Waveform& sound);

} // namespace bake
