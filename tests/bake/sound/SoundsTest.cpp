/*
 * Renders short recipes and scores from text and measures the samples, since exact waveforms are
 * not compared. Sounds go through ParseRecipes and Synthesise, music through ParseScore and
 * Perform. The last tests stay with the parsers and check the placed notes and the line named in
 * each fault.
 */
#include "bake/sound/Orchestra.h"
#include "bake/sound/Synthesiser.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

using namespace bake;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Waveform Render(std::string_view recipe)
{
    return Synthesise(ParseRecipes("a.sfx", recipe).at(0));
}

float Peak(const Waveform& sound, size_t firstFrame, size_t frames)
{
    // Samples of a frame lie side by side, one for each channel, so frames are multiplied by the
    // channel count. A range past the end throws.
    float peak = 0;
    for (size_t i = firstFrame * sound.channels; i < (firstFrame + frames) * sound.channels; ++i)
        peak = std::max(peak, std::abs(sound.samples.at(i)));
    return peak;
}

} // namespace

TEST(Sounds, ANoteHasItsPitch)
{
    // The hold of 1.1 seconds keeps the note sounding through the whole second that is counted.
    const Waveform sound = Render("[a]\nsine pitch=A5 length=1.2 hold=1.1");
    int rises = 0;
    // A wave rises through zero once in each cycle, so one second of A5 has 880 rises. Counting
    // samples as frames needs a sound with one channel.
    for (size_t i = 1; i < FramesIn(1); ++i)
        rises += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    EXPECT_NEAR(rises, 880, 1);
}

TEST(Sounds, AnyMixComesOutAtItsLoudnessWithoutClippingOrClicks)
{
    // The gains range from 0.001 to 50, and all must end at the loudness asked for.
    for (const char* layer : {"sine gain=0.001", "square gain=50 hold=0.29", "noise bandpass=200>9000 q=8", "metal"}) {
        SCOPED_TRACE(layer);
        const Waveform sound = Render(std::string("[a] loudness=-16 room=0.2\n") + layer + " length=0.3");
        EXPECT_NEAR(Loudness(sound), -16, 1);
        EXPECT_LT(Peak(sound, 0, sound.Frames()), 0.85f);
        // A sound that starts or ends away from zero jumps against the silence around it, which is
        // heard as a click.
        EXPECT_EQ(sound.samples.front(), 0);
        EXPECT_EQ(sound.samples.back(), 0);
    }
    // Only the peak is checked, since so short a noise may miss its loudness where the ceiling
    // comes first.
    const Waveform spike = Render("[a] loudness=-6\nnoise length=0.01");
    EXPECT_LT(Peak(spike, 0, spike.Frames()), 0.85f);
}

TEST(Sounds, ALoopCarriesItsLastNoteOverTheSeam)
{
    // At tempo 240 a bar of four beats lasts one second. The note starts at 14 of 16 steps and
    // rings on past the end, so its tail has to be laid over the beginning.
    const Waveform music =
        Perform(ParseScore("a.score", "score loop tempo=240 bars=1\nlate: -:14 C4:2\n[harp] program=46 late"));
    ASSERT_EQ(music.Frames(), FramesIn(1));
    const size_t moment = FramesIn(0.02);
    EXPECT_GT(Peak(music, 0, moment), 0.5f * Peak(music, music.Frames() - moment, moment));
    // The samples alternate between two channels, so the last but one belongs to the same channel
    // as the first.
    EXPECT_NEAR(music.samples.front(), music.samples[music.samples.size() - 2], 0.03f);
}

TEST(Sounds, AScorePlacesItsPhrases)
{
    // Sixteen steps make a bar. The track rests for one bar and then plays the three notes of p
    // twice, which gives six.
    const Score score = ParseScore("a.score", "score tempo=60 bars=3\np: C4+Eb4:4 - G4:8!\n[t] transpose=12 - p*2");
    const std::vector<Note>& notes = score.tracks.at(0).notes;
    ASSERT_EQ(notes.size(), 6u);
    // Eb4 is key 63, and the transposition by 12 makes it 75.
    EXPECT_EQ(notes[1].key, 75);
    EXPECT_EQ(notes[1].start, 4);
    // The second p starts at 8, and G4 comes after 4 steps of chord and 4 of rest, which is 2
    // more. Its 8 steps last 2.
    EXPECT_EQ(notes[5].start, 10);
    EXPECT_EQ(notes[5].length, 2);
    EXPECT_GT(notes[5].velocity, notes[4].velocity);
}

TEST(Sounds, FaultsNameTheirLine)
{
    using Case = std::pair<const char*, const char*>;
    for (const Case& fault : {Case{"[a]\nsine length=1 pich=3", "f:2: unknown option 'pich'"},
                              Case{"[a]\n\nhum length=1", "f:3: 'hum' is not a wave"},
                              Case{"[a]\nsine length=1 pitch=H4", "f:2: 'H4' is not a number"},
                              Case{"sine length=1", "f:1: a layer needs"}})
        EXPECT_THAT([&] { ParseRecipes("f", fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
    // The first bar ends at the bar line after 8 of 16 steps, and the track in the second case
    // fills one bar of two.
    for (const Case& fault : {Case{"score tempo=60 bars=1\np: C4:8 | C4:16", "f:2: a bar has 8"},
                              Case{"score tempo=60 bars=2\np: C4:16\n[t] p", "f:3: the track has 1 bars"},
                              Case{"score tempo=60 bars=1\n[t] p", "f:2: no phrase 'p'"}})
        EXPECT_THAT([&] { ParseScore("f", fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
}
