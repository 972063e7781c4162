/*
 * Reads the notation of sound effects into recipes. A section line opens a recipe, and each line
 * after it becomes a layer of the latest one, so the order of lines carries meaning. Options are
 * taken from a line as they are read, and whatever is left at the end is refused. Values out of
 * range fail at the line they stand on, before any sound is made.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/SoundText.h"
#include "engine/core/Strings.h"

#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr float kDefaultLoudness = -18;
// Above 0, as a layer's check demands of every attack.
constexpr float kDefaultAttackSeconds = 0.002f;
// About 1 / sqrt(2), the highest q at which a second-order low-pass has no peak.
constexpr float kFlatResonance = 0.707f;
// Bounds pitches and filter sweeps alike.
constexpr float kHighestHz = 16000;

Wave ParseWave(const SoundLine& line)
{
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"bell", Wave::Bell},         {"metal", Wave::Metal},   {"wood", Wave::Wood}};
    const auto found = kWaves.find(line.words.front());
    // The message names the last word. With a known wave first that is a surplus word, and with a
    // single word it is the unknown wave itself.
    if (found == kWaves.end() || line.words.size() > 1)
        line.Fail(fmt::format("'{}' is not a wave", line.words.back()));
    return found->second;
}

Sweep ParseSweep(const SoundLine& line, std::string_view text)
{
    Sweep sweep;
    for (const std::string& stop : Split(text, '>')) {
        // Each stop is tried as a note name first and otherwise read as a number in Hz.
        const auto key = KeyOfNote(stop);
        // Key 69 is 440 Hz and twelve keys double it, so key 81 gives 880. The divisor is a float
        // because whole division would lose the keys in between.
        sweep.push_back(key ? 440 * std::exp2((*key - 69) / 12.0f) : line.Number(stop));
        if (sweep.back() <= 0 || sweep.back() > kHighestHz)
            line.Fail(fmt::format("the frequency {} is out of range", stop));
    }
    return sweep;
}

Sweep TakeSweep(SoundLine& line, const std::string& key)
{
    const auto text = line.Take(key);
    // An empty sweep means that the filter is not used, so there is no default frequency.
    return text ? ParseSweep(line, *text) : Sweep{};
}

Wobble TakeWobble(SoundLine& line, const std::string& key)
{
    // The default goes through the same parsing and gives a wobble with no rate and no depth.
    const auto pair = Split(line.Take(key).value_or("0:0"), ':');
    if (pair.size() != 2)
        line.Fail(key + " is written rate:depth");
    return {line.Number(pair[0]), line.Number(pair[1])};
}

Layer ParseLayer(SoundLine& line)
{
    Layer layer;
    layer.wave = ParseWave(line);
    layer.at = line.TakeNumber("at", 0);
    layer.length = line.TakeNumber("length", 0);
    layer.gain = line.TakeNumber("gain", 1);
    layer.attack = line.TakeNumber("attack", kDefaultAttackSeconds);
    layer.hold = line.TakeNumber("hold", 0);
    // Commas part the pitches of successive strikes, and ">" parts the stops of one glide:
    // "A4,C5>E5" is two pitches, the second gliding.
    for (const std::string& pitch : Split(line.Take("pitch").value_or("A4"), ','))
        layer.pitches.push_back(ParseSweep(line, pitch));
    layer.lowpass = TakeSweep(line, "lowpass");
    layer.highpass = TakeSweep(line, "highpass");
    layer.bandpass = TakeSweep(line, "bandpass");
    layer.resonance = line.TakeNumber("q", kFlatResonance);
    layer.vibrato = TakeWobble(line, "vibrato");
    layer.tremolo = TakeWobble(line, "tremolo");
    layer.drive = line.TakeNumber("drive", 0);
    // Must follow the pitches, whose count is the default: three pitches give three strikes unless
    // the line says otherwise. A fraction is cut off, so 2.9 means 2.
    layer.strikes = static_cast<int>(line.TakeNumber("strikes", layer.pitches.size()));
    layer.every = line.TakeNumber("every", 0);
    layer.scatter = line.TakeNumber("scatter", 0);
    layer.fade = line.TakeNumber("fade", 1);
    // Some time must remain after the hold. This also catches a layer with no length given, which
    // counts as 0.
    if (layer.length <= layer.attack + layer.hold)
        line.Fail("the length must be more than attack and hold together");
    if (layer.at < 0 || layer.every < 0 || layer.scatter < 0 || layer.attack <= 0 || layer.resonance <= 0)
        line.Fail("at, every and scatter cannot be negative, and attack and q must be above 0");
    return layer;
}

} // namespace

std::vector<Recipe> ParseRecipes(const std::string& file, std::string_view text)
{
    std::vector<Recipe> recipes;
    for (SoundLine& line : ReadSoundLines(file, text)) {
        // The options of a section line belong to the clip as a whole, and its layers start out
        // empty.
        if (const auto name = line.Section())
            recipes.push_back({.name = *name,
                               .loudness = line.TakeNumber("loudness", kDefaultLoudness),
                               .room = line.TakeNumber("room", 0),
                               .loopSeconds = line.TakeNumber("loop", 0)});
        else if (recipes.empty())
            line.Fail("a layer needs a [clip] above it");
        else
            recipes.back().layers.push_back(ParseLayer(line));
        // Has to come after all the options have been taken, for clips and layers alike, or valid
        // ones would be refused.
        line.RefuseUnknownOptions();
    }
    return recipes;
}

} // namespace bake
