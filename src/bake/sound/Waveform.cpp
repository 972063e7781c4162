/*
 * Masters rendered samples and packs them into a WAV file. Master filters out rumble, folds a
 * loop, sets the level by what Loudness measures and rounds off the peaks, then trims and fades a
 * one-shot. The order matters: the level has to be measured after the filter and the fold, which
 * both change it, and the ceiling only holds if it comes after the gain. Samples are interleaved,
 * so lengths in frames are multiplied by the channel count.
 */
#include "bake/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {
namespace {

constexpr double kLoudnessWindowSeconds = 0.2;
constexpr float kEarCutoffHz = 120;
constexpr float kRumbleCutoffHz = 25;
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.84f; // -1.5 dB
constexpr float kSilence = 0.002f;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.015;

// Follows the lows of each channel with a one-pole filter and subtracts them. The state is kept
// per channel so that interleaved channels do not mix.
void HighPass(Waveform& sound, float cutoffHz)
{
    const float rate = 2 * std::numbers::pi_v<float> * cutoffHz / kSampleRate;
    std::vector<float> lows(sound.channels);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        float& low = lows[i % sound.channels];
        low += rate * (sound.samples[i] - low);
        sound.samples[i] -= low;
    }
}

void FoldIntoLoop(Waveform& sound, size_t loopFrames)
{
    const size_t size = loopFrames * sound.channels;
    for (size_t i = size; i < sound.samples.size(); ++i)
        sound.samples[i % size] += sound.samples[i];
    sound.samples.resize(size);
}

float RoundOffPeak(float sample)
{
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0)
        return sample;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee with slope 1 and tanh stays within 1, so there is no corner and
    // the ceiling is not passed. A sample of 1.0 becomes about 0.815.
    return std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void TrimAndFade(Waveform& sound)
{
    const auto lastHeard = std::find_if(sound.samples.rbegin(), sound.samples.rend(),
                                        [](float sample) { return std::abs(sample) > kSilence; });
    // If nothing is above the silence level, the search ends at rend and only the length of the
    // fade-out remains.
    const size_t frames = (sound.samples.rend() - lastHeard) / sound.channels + FramesIn(kFadeOutSeconds);
    sound.samples.resize(frames * sound.channels);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const size_t frame = i / sound.channels;
        const float in = static_cast<float>(frame) / FramesIn(kFadeInSeconds);
        const float out = static_cast<float>(frames - 1 - frame) / FramesIn(kFadeOutSeconds);
        sound.samples[i] *= std::min({1.0f, in, out});
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

float Loudness(const Waveform& sound)
{
    Waveform heard = sound;
    HighPass(heard, kEarCutoffHz);
    const size_t window = FramesIn(kLoudnessWindowSeconds) * sound.channels;
    double energy = 0;
    // A tiny floor, so that silence does not reach log10 as zero.
    double most = 1e-12;
    for (size_t i = 0; i < heard.samples.size(); ++i) {
        energy += heard.samples[i] * heard.samples[i];
        // Drops the sample that leaves the window, which keeps a running sum instead of adding up
        // 8820 frames anew each time.
        if (i >= window)
            energy -= heard.samples[i - window] * heard.samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / window));
}

void Master(Waveform& sound, float loudness, size_t loopFrames)
{
    HighPass(sound, kRumbleCutoffHz);
    if (loopFrames > 0)
        FoldIntoLoop(sound, loopFrames);
    // Decibels to amplitude: a sound at -24 with a target of -18 is scaled by 10^(6/20), about 2.
    const float gain = std::pow(10.0f, (loudness - Loudness(sound)) / 20);
    for (float& sample : sound.samples)
        sample = RoundOffPeak(sample * gain);
    // A loop is not faded, as that would put a gap at its seam.
    if (loopFrames == 0)
        TrimAndFade(sound);
}

std::string EncodeWav(const Waveform& sound)
{
    constexpr uint32_t kSampleBytes = 2;
    constexpr uint32_t kFormatBytes = 16;
    // Counts what follows the size field before the samples: 4 for WAVE, 8 + 16 for the format
    // chunk, 8 for the data chunk's header.
    constexpr uint32_t kHeaderBytesAfterSize = 36;
    constexpr uint32_t kPcm = 1;
    const uint32_t dataBytes = sound.samples.size() * kSampleBytes;
    const uint32_t frameBytes = sound.channels * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, sound.channels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // A negative sample wraps on conversion to unsigned, and its low two bytes are the 16-bit
    // two's complement value: -1 gives FF FF.
    for (const float sample : sound.samples)
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    return bytes;
}

} // namespace bake
