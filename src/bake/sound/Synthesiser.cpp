/*
 * Renders a recipe by adding the strikes of its layers into one buffer, then adds the echoes of a
 * room and masters the sum. Each strike runs an oscillator through optional filters and drive,
 * then tremolo and an envelope, one sample at a time. Randomness comes from a single Dice seeded
 * with the recipe's name and passed along by reference, so an added, dropped or reordered draw
 * changes the random values of what is rendered after it.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDecaySteepness = 4.5f;
constexpr float kScatterOctaves = 0.35f;
constexpr double kRoomTailSeconds = 1.0;

class Dice {
public:
    explicit Dice(const std::string& name)
    {
        std::seed_seq seed(name.begin(), name.end());
        engine.seed(seed);
    }

    // Runs from 0 to 1, both included. It divides the raw engine output because the standard fixes
    // what mt19937 yields, while its distributions may differ between libraries.
    float Unit() { return static_cast<float>(engine()) / static_cast<float>(std::mt19937::max()); }
    float Signed() { return 2 * Unit() - 1; }

private:
    std::mt19937 engine;
};

// One overtone of a struck body. The higher its damping, the sooner it dies away.
struct Partial {
    float ratio, gain, damping;
};

constexpr Partial kBell[] = {{1, 0.7f, 0}, {2, 0.22f, 2}, {3.01f, 0.1f, 5}, {4.2f, 0.08f, 9}};
constexpr Partial kMetal[] = {{1, 0.4f, 0},      {1.47f, 0.3f, 1},  {2.09f, 0.28f, 2},
                              {2.76f, 0.22f, 3}, {3.93f, 0.16f, 5}, {5.4f, 0.1f, 7}};
constexpr Partial kWood[] = {{1, 0.7f, 0}, {2.57f, 0.35f, 8}, {4.1f, 0.2f, 16}};

float Sine(double cycles)
{
    return static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
}

float Struck(std::span<const Partial> partials, double cycles, float step, float progress)
{
    float sum = 0;
    for (const Partial& partial : partials) {
        // `step` is in cycles per sample, so overtones at or above half the sample rate are left
        // out, as they would alias. At 10000 Hz the step is about 0.227: a bell's second partial
        // reaches 0.45 and sounds, its third reaches 0.68 and does not.
        if (partial.ratio * step < 0.5f)
            sum += partial.gain * std::exp(-partial.damping * progress) * Sine(cycles * partial.ratio);
    }
    return sum;
}

// A ramp whose jump is smoothed over two samples, which keeps high notes from aliasing.
float Saw(double cycles, float step)
{
    const float phase = static_cast<float>(cycles - std::floor(cycles));
    // Each correction acts within one sample of the jump. At phase 0 the sum is -1 + 1 = 0, and
    // just short of phase 1 it is 1 - 1 = 0, so both sides meet in the middle.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(Wave wave, double cycles, float step, float progress, Dice& dice)
{
    switch (wave) {
    case Wave::Sine:
        return Sine(cycles);
    case Wave::Triangle:
        return 2 / kPi * std::asin(Sine(cycles));
    case Wave::Square:
        // Two saws half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 = -1,
        // at 0.75 it is 0.5 + 0.5 = 1. Both edges inherit the smoothing.
        return Saw(cycles, step) - Saw(cycles + 0.5, step);
    case Wave::Saw:
        return Saw(cycles, step);
    case Wave::Noise:
        return dice.Signed();
    case Wave::Bell:
        return Struck(kBell, cycles, step, progress);
    case Wave::Metal:
        return Struck(kMetal, cycles, step, progress);
    case Wave::Wood:
        return Struck(kWood, cycles, step, progress);
    }
    return 0;
}

// Moves between neighbouring values by ratio, so that a pitch glides evenly to the ear: from 200
// to 800 the halfway point is 200 * 4^0.5 = 400. The sweep needs at least one value, and its
// values have to be above zero.
float Along(const Sweep& sweep, float progress)
{
    const float position = progress * (sweep.size() - 1);
    const size_t from = static_cast<size_t>(position);
    const size_t to = std::min(from + 1, sweep.size() - 1);
    return sweep[from] * std::pow(sweep[to] / sweep[from], position - from);
}

float Envelope(const Layer& layer, float seconds)
{
    // With an attack of 0 this branch is not entered, so the division by it never happens.
    if (seconds < layer.attack)
        return seconds / layer.attack;
    const float decayStart = layer.attack + layer.hold;
    const float decayed = std::max(0.0f, (seconds - decayStart) / (layer.length - decayStart));
    const float floor = std::exp(-kDecaySteepness);
    // Subtracting the floor makes the decay run from exactly 1 to exactly 0 at the layer's length;
    // a bare exponential would stop with a click.
    return (std::exp(-kDecaySteepness * decayed) - floor) / (1 - floor);
}

// A state-variable filter, which stays stable however fast its cutoff sweeps.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    Bands Split(float input, float cutoffHz, float resonance)
    {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of the rate, or 19845 Hz.
        const float g = std::tan(kPi * std::min(cutoffHz / kSampleRate, 0.45f));
        const float damping = 1 / resonance;
        const float band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
        const float low = lowState + g * band;
        // The states carry over to the next sample, so a Filter serves one signal, fed in order.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band, input - damping * band - low};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

struct Strike {
    // Refers to the layer's own sweep, so a Strike must not outlive the layer.
    const Sweep& pitch;
    float at;
    float gain;
    float detune;
};

void AddStrike(std::vector<float>& mix, const Layer& layer, const Strike& strike, Dice& dice)
{
    const size_t start = FramesIn(strike.at);
    const size_t frames = FramesIn(layer.length);
    // The buffer only ever grows here, since strikes may overlap or end before earlier ones.
    mix.resize(std::max(mix.size(), start + frames));
    Filter low, band, high;
    double cycles = 0;
    for (size_t i = 0; i < frames; ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        const float progress = static_cast<float>(i) / frames;
        // The detune shifts the filter cutoffs along with the pitch, so a strike keeps its colour.
        const auto hertz = [&](const Sweep& sweep) { return Along(sweep, progress) * strike.detune; };
        const float step =
            hertz(strike.pitch) * (1 + layer.vibrato.depth * Sine(layer.vibrato.rate * seconds)) / kSampleRate;
        float sample = Oscillate(layer.wave, cycles, step, progress, dice);
        // The phase is summed step by step because the pitch changes as it goes; pitch times
        // elapsed time would make the phase jump.
        cycles += step;
        if (!layer.lowpass.empty())
            sample = low.Split(sample, hertz(layer.lowpass), layer.resonance).low;
        if (!layer.bandpass.empty())
            sample = band.Split(sample, hertz(layer.bandpass), layer.resonance).band;
        if (!layer.highpass.empty())
            sample = high.Split(sample, hertz(layer.highpass), layer.resonance).high;
        if (layer.drive > 0)
            sample = std::tanh(sample * layer.drive);
        // Swings between 1 - depth and 1, so tremolo only ever makes a strike quieter: a depth of
        // 0.4 gives 0.6 to 1.
        const float tremolo = 1 - layer.tremolo.depth * (0.5f - 0.5f * Sine(layer.tremolo.rate * seconds));
        mix[start + i] += sample * strike.gain * tremolo * Envelope(layer, seconds);
    }
}

void AddLayer(std::vector<float>& mix, const Layer& layer, Dice& dice)
{
    for (int i = 0; i < layer.strikes; ++i) {
        // Braced initialisers are evaluated in order, so the draws for time, gain and detune keep
        // their sequence. They are made even when scatter is 0. Pitches repeat in turn: with two,
        // the third strike takes the first again.
        const Strike strike{.pitch = layer.pitches[i % layer.pitches.size()],
                            .at = layer.at + layer.every * (i + layer.scatter * dice.Unit()),
                            .gain = layer.gain * std::pow(layer.fade, static_cast<float>(i)) *
                                    (1 - 0.5f * layer.scatter * dice.Unit()),
                            .detune = std::exp2(kScatterOctaves * layer.scatter * dice.Signed())};
        AddStrike(mix, layer, strike, dice);
    }
}

// Parallel damped echoes, smeared by two all-pass stages: a small hall.
void AddRoom(std::vector<float>& mix, float amount)
{
    constexpr size_t kEchoFrames[] = {1116, 1277, 1422, 1617, 1867, 2053};
    constexpr size_t kSmearFrames[] = {556, 225};
    constexpr float kFeedback = 0.74f;
    constexpr float kBrightness = 0.55f;
    constexpr float kSmear = 0.5f;

    mix.resize(mix.size() + FramesIn(kRoomTailSeconds));
    std::vector<float> wet(mix.size());
    for (const size_t delay : kEchoFrames) {
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            float& slot = line[i % delay];
            // The slot still holds what was written `delay` samples ago, so it has to be read
            // before it is overwritten below.
            wet[i] += slot;
            // Each trip round the line loses some treble and is scaled by 0.74, so echoes grow
            // duller as they fade.
            damped += kBrightness * (slot - damped);
            slot = mix[i] + kFeedback * damped;
        }
    }
    for (const size_t delay : kSmearFrames) {
        std::vector<float> line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % delay];
            line[i % delay] = wet[i] + kSmear * delayed;
            wet[i] = delayed - kSmear * line[i % delay];
        }
    }
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] += wet[i] * amount / std::sqrt(static_cast<float>(std::size(kEchoFrames)));
}

} // namespace

Waveform Synthesise(const Recipe& recipe)
{
    Dice dice(recipe.name);
    Waveform sound;
    for (const Layer& layer : recipe.layers)
        AddLayer(sound.samples, layer, dice);
    if (recipe.room > 0)
        AddRoom(sound.samples, recipe.room);
    // The room comes before mastering, so that a loop's echoes are folded back over its start. A
    // loopSeconds of 0 means a one-shot.
    Master(sound, recipe.loudness, FramesIn(recipe.loopSeconds));
    return sound;
}

} // namespace bake
