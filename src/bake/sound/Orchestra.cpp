/*
 * Plays a score without a sound device, as fast as it can be computed. The notes become a list of
 * key events in order of time. The synthesiser is then run up to the frame of each event before
 * the event is applied, so the waveform's length serves as the clock. Instruments have to be
 * seated before the first event, and mastering comes last, over the whole recording.
 */
#include "bake/sound/Orchestra.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <memory>

#include <fluidsynth.h>

namespace bake {
namespace {

// Has to be installed on the machine that bakes; otherwise seating the players throws.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kRingOutSeconds = 3;
constexpr double kHeldShare = 0.94; // of a note's length; the rest is the breath before the next
// FluidSynth's bank for percussion.
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
// A track's pan is added to this. Controllers run from 0 to 127, so it can go from -64 to 63.
constexpr int kCentre = 64;

// Velocity 0 releases the key.
struct KeyEvent {
    size_t frame;
    int channel, key, velocity;
};

std::vector<KeyEvent> Schedule(const Score& score)
{
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.tracks); ++channel) {
        const Track& track = score.tracks[channel];
        for (const Note& note : track.notes) {
            events.push_back({FramesIn(note.start), channel, note.key, note.velocity});
            // Drums get no release and ring out by themselves. Another note of 0.5 seconds that
            // starts at 2 is released at 2.47, so the same key can be struck again at 2.5.
            if (!track.isDrums)
                events.push_back({FramesIn(note.start + note.length * kHeldShare), channel, note.key, 0});
        }
    }
    // Notes were added track by track, so they must be sorted by time. A stable sort leaves events
    // of one frame in the order they were added, so each bake plays them alike.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

void SeatPlayers(fluid_synth_t* synth, const Score& score)
{
    const int font = fluid_synth_sfload(synth, kSoundFont, 0);
    if (font == FLUID_FAILED)
        throw Error(std::string("cannot load the sound font ") + kSoundFont);
    for (int channel = 0; channel < std::ssize(score.tracks); ++channel) {
        const Track& track = score.tracks[channel];
        if (fluid_synth_program_select(synth, channel, font, track.isDrums ? kDrumBank : 0, track.program) != FLUID_OK)
            throw Error("the sound font has no instrument " + std::to_string(track.program));
        fluid_synth_cc(synth, channel, kVolumeControl, track.volume);
        fluid_synth_cc(synth, channel, kPanControl, kCentre + track.pan);
        fluid_synth_cc(synth, channel, kReverbControl, track.reverb);
    }
}

void RecordUntil(fluid_synth_t* synth, Waveform& sound, size_t frame)
{
    const size_t recorded = sound.Frames();
    // Events in the same frame add nothing between them and so sound together.
    if (frame <= recorded)
        return;
    sound.samples.resize(frame * 2);
    // Taken after the resize, which may move the samples.
    float* out = &sound.samples[recorded * 2];
    // Left and right go into one buffer, starting at 0 and 1 and stepping by 2. From frame 100 to
    // 150 this fills samples 200 to 299.
    fluid_synth_write_float(synth, static_cast<int>(frame - recorded), out, 0, 2, out, 1, 2);
}

} // namespace

Waveform Perform(const Score& score)
{
    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    // The settings have to be made before the synthesiser is created from them.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    SeatPlayers(synth.get(), score);

    Waveform sound{.channels = 2};
    for (const KeyEvent& event : Schedule(score)) {
        RecordUntil(synth.get(), sound, event.frame);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    RecordUntil(synth.get(), sound, FramesIn(score.seconds + kRingOutSeconds));
    // A looping score is recorded with its ring-out too. Its length without that is passed on, or
    // 0 for a score that plays once.
    Master(sound, score.loudness, score.loops ? FramesIn(score.seconds) : 0);
    return sound;
}

} // namespace bake
