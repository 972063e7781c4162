/*
 * Turns the text of a score into timed notes. Lines are handled strictly in order: the heading
 * fixes the grid of steps, phrases are stored by name as chords measured in steps, and a track
 * strings stored phrases together and converts steps to seconds. A phrase therefore has to stand
 * above the tracks that use it. Lengths stay whole numbers until the notes are written, so bar and
 * track totals can be compared exactly. Faults found here leave through SoundLine::Fail, which
 * throws, so no partial score is returned.
 */
#include "bake/sound/Score.h"

#include "bake/sound/SoundText.h"
#include "engine/core/Strings.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr size_t kMostTracks = 16;
constexpr int kSoftVelocity = 60;
constexpr int kPlainVelocity = 88;
constexpr int kAccentVelocity = 112;

// Keys struck together; none make a rest.
struct Chord {
    std::vector<int> keys;
    int steps;
    int velocity;
};

int ParseKey(const SoundLine& line, const std::string& name)
{
    static const std::map<std::string, int> kDrums = {
        {"kick", 36},  {"rim", 37},      {"snare", 38},  {"lowtom", 41},     {"hat", 42},
        {"tom", 45},   {"hightom", 48},  {"crash", 49},  {"tambourine", 54}, {"bongo", 60},
        {"conga", 63}, {"lowconga", 64}, {"shaker", 70}, {"triangle", 81}};
    if (const auto drum = kDrums.find(name); drum != kDrums.end())
        return drum->second;
    if (const auto key = KeyOfNote(name))
        return *key;
    line.Fail(fmt::format("'{}' is neither a note nor a drum", name));
}

// A chord without a length is as long as the one before it.
Chord ParseChord(const SoundLine& line, std::string word, int previousSteps)
{
    Chord chord{{}, previousSteps, kPlainVelocity};
    // The accent mark is stripped before the split, so it stands after the length: `C4+E4:2!`
    // gives keys 60 and 64, 2 steps and velocity 112.
    if (word.back() == '!' || word.back() == '?') {
        chord.velocity = word.back() == '!' ? kAccentVelocity : kSoftVelocity;
        word.pop_back();
    }
    const auto pieces = Split(word, ':');
    if (pieces.size() > 1)
        chord.steps = static_cast<int>(line.Number(pieces[1]));
    // Catches a phrase's first chord without a length, for which ReadPhrase passes 0, and a
    // written length that is cut to 0, such as 0.5.
    if (chord.steps <= 0)
        line.Fail(fmt::format("'{}' needs a length", word));
    if (pieces[0] != "-") {
        for (const std::string& name : Split(pieces[0], '+'))
            chord.keys.push_back(ParseKey(line, name));
    }
    return chord;
}

class ScoreReader {
public:
    Score Read(const std::string& file, std::string_view text)
    {
        for (SoundLine& line : ReadSoundLines(file, text)) {
            // stepSeconds stays 0 until a heading has been read, which is how a phrase or track
            // before it is noticed.
            if (line.words.front() == "score")
                ReadHeading(line);
            else if (stepSeconds == 0)
                line.Fail("a score starts with a 'score' line");
            else if (line.Section())
                ReadTrack(line);
            else if (line.words.front().ends_with(':'))
                ReadPhrase(line);
            else
                line.Fail("expected a phrase or a [track]");
            // Has to run after the handler took its options. ReadPhrase takes none, so an option
            // on a phrase line fails here.
            line.RefuseUnknownOptions();
        }
        return score;
    }

private:
    void ReadHeading(SoundLine& line)
    {
        const float tempo = line.TakeNumber("tempo", 0);
        bars = static_cast<int>(line.TakeNumber("bars", 0));
        stepsPerBar = static_cast<int>(line.TakeNumber("beats", 4)) * kStepsPerBeat;
        if (tempo <= 0 || bars <= 0 || stepsPerBar <= 0)
            line.Fail("a score needs its tempo and its number of bars");
        // At tempo 120 a step lasts 60 / 120 / 4 = 0.125 seconds, so 8 bars of 4 beats make 8 * 16
        // * 0.125 = 16 seconds.
        stepSeconds = 60.0 / tempo / kStepsPerBeat;
        score.seconds = bars * stepsPerBar * stepSeconds;
        score.loops = std::ranges::count(line.words, "loop") > 0;
        score.loudness = line.TakeNumber("loudness", -18);
        // A built-in bar of rest, so that a track can write `-*4` for four silent bars. It is set
        // here because its length depends on the beats.
        phrases["-"] = {{{}, stepsPerBar, 0}};
    }

    // A name that is given again continues its phrase.
    void ReadPhrase(const SoundLine& line)
    {
        const std::string& label = line.words.front();
        std::vector<Chord>& phrase = phrases[label.substr(0, label.size() - 1)];
        int steps = 0;
        // Runs one past the last word, so that the end of the line closes a bar just as `|` does.
        // A `|` at the very end would therefore leave an empty bar of 0 steps, which fails.
        for (size_t i = 1; i <= line.words.size(); ++i) {
            if (i < line.words.size() && line.words[i] != "|") {
                // The previous length carries over bar lines and into a later line that continues
                // the phrase.
                phrase.push_back(ParseChord(line, line.words[i], phrase.empty() ? 0 : phrase.back().steps));
                steps += phrase.back().steps;
                continue;
            }
            if (steps != stepsPerBar)
                line.Fail(fmt::format("a bar has {} sixteenths instead of {}", steps, stepsPerBar));
            steps = 0;
        }
    }

    void ReadTrack(SoundLine& line)
    {
        if (score.tracks.size() == kMostTracks)
            line.Fail("too many tracks");
        Track& track = score.tracks.emplace_back();
        const auto kit = line.Take("kit");
        track.isDrums = kit.has_value();
        // With a kit, `program` is not taken and so is refused later as unknown; a track gives one
        // or the other.
        track.program = static_cast<int>(kit ? line.Number(*kit) : line.TakeNumber("program", 0));
        track.volume = static_cast<int>(line.TakeNumber("volume", 100));
        track.pan = static_cast<int>(line.TakeNumber("pan", 0));
        track.reverb = static_cast<int>(line.TakeNumber("reverb", 50));
        const int transpose = static_cast<int>(line.TakeNumber("transpose", 0));

        int step = 0;
        for (const Chord& chord : Arrange(line)) {
            // Times are multiplied from the whole step count rather than summed in seconds, so
            // rounding does not build up over a long track.
            for (const int key : chord.keys)
                track.notes.push_back({step * stepSeconds, chord.steps * stepSeconds, key + transpose, chord.velocity});
            step += chord.steps;
        }
        if (step != bars * stepsPerBar)
            line.Fail(fmt::format("the track has {} bars instead of {}", step / stepsPerBar, bars));
    }

    // Copies the phrases that a track line names, in order. `verse*2` adds the phrase twice, and a
    // count of 0 adds nothing. Word 0 is the section name and is skipped.
    std::vector<Chord> Arrange(const SoundLine& line) const
    {
        std::vector<Chord> chords;
        for (size_t i = 1; i < line.words.size(); ++i) {
            const auto pieces = Split(line.words[i], '*');
            const auto phrase = phrases.find(pieces[0]);
            if (phrase == phrases.end())
                line.Fail(fmt::format("no phrase '{}' stands above", pieces[0]));
            for (int times = pieces.size() > 1 ? static_cast<int>(line.Number(pieces[1])) : 1; times > 0; --times)
                chords.insert(chords.end(), phrase->second.begin(), phrase->second.end());
        }
        return chords;
    }

    Score score;
    std::map<std::string, std::vector<Chord>> phrases;
    double stepSeconds = 0;
    int stepsPerBar = 0;
    int bars = 0;
};

} // namespace

Score ParseScore(const std::string& file, std::string_view text)
{
    return ScoreReader().Read(file, text);
}

} // namespace bake
