/*
 * Plays clips through SDL_mixer, on numbered channels for short clips and on its one music stream
 * for long ones. The constructor fills `mixer` only once the output is open, and the other calls
 * test it first, so they do nothing without sound. Start picks a channel and stamps it with a new
 * serial; later calls act on a Voice only while its serial is still the one on the channel.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second this is about 23 ms of sound.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kStopFadeMilliseconds = 60;
// A longer clip, such as a piece of music, is played from its file rather than decoded whole, and one such at a time.
constexpr float kLongestDecodedSeconds = 20;
// The voice of that one, and of none.
constexpr int kStreamChannel = -2;
constexpr int kNoChannel = -1;

// The serial is that of the voice that last took the channel. The pause is the one asked for that
// voice, kept apart from the background hold so that neither undoes the other.
struct Channel {
    unsigned serial = 0;
    bool isPaused = false;
};

using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

struct Mixer {
    std::vector<Channel> channels;
    std::map<std::string, Samples> samplesByFile;
    Channel streamChannel;
    Stream stream{nullptr, Mix_FreeMusic};
    bool isInBackground = false;
};

std::optional<Mixer> mixer;
// Kept outside the Mixer so that it runs on when the output is closed and opened again: a Voice
// from before does not match a new one.
unsigned lastSerial = 0;

// Needs an open mixer. The pointer holds only until AddChannels, which may move the vector. Null
// for kNoChannel, so a default Voice is never current.
Channel* ChannelOf(int channel)
{
    if (channel == kStreamChannel)
        return &mixer->streamChannel;
    return channel >= 0 && channel < std::ssize(mixer->channels) ? &mixer->channels[channel] : nullptr;
}

// True also after the sound has ended, as long as no other voice has taken the channel.
bool IsCurrent(AudioDevice::Voice voice)
{
    const Channel* channel = mixer ? ChannelOf(voice.channel) : nullptr;
    return channel != nullptr && channel->serial == voice.serial;
}

// Decodes a file at its first playing and keeps the samples until the output closes. A failed load
// leaves an empty entry, so the next call tries again.
Mix_Chunk* SamplesOf(const AudioClip& clip)
{
    Samples& samples = mixer->samplesByFile.try_emplace(clip.File(), nullptr, Mix_FreeChunk).first->second;
    if (!samples)
        samples.reset(Mix_LoadWAV(clip.File().c_str()));
    if (!samples)
        throw Error(clip.File() + ": " + Mix_GetError());
    return samples.get();
}

// Returns the first new channel: with 48 in use, AddChannels(1) gives 48.
int AddChannels(int count)
{
    const int first = static_cast<int>(mixer->channels.size());
    mixer->channels.resize(Mix_AllocateChannels(first + count));
    return first;
}

// Halting is the only way to free a stream that may be fading: freeing it waits for the fade.
void HaltStream()
{
    Mix_HaltMusic();
    mixer->stream.reset();
}

// A one-shot finds none when all are busy; a loop always does.
int FreeChannel(bool loop)
{
    // Group -1 stands for all channels, and -1 as the result, equal to kNoChannel, means that none
    // is free.
    const int channel = Mix_GroupAvailable(-1);
    return channel == kNoChannel && loop ? AddChannels(1) : channel;
}

void Play(int channel, const AudioClip& clip, bool loop)
{
    const int loops = loop ? -1 : 0;
    if (channel != kStreamChannel) {
        Mix_PlayChannel(channel, SamplesOf(clip), loops);
        return;
    }
    HaltStream();
    mixer->stream.reset(Mix_LoadMUS(clip.File().c_str()));
    if (!mixer->stream)
        throw Error(clip.File() + ": " + Mix_GetError());
    Mix_PlayMusic(mixer->stream.get(), loops);
}

// A voice sounds only when neither hold applies. One paused by its owner thus stays paused when
// the game returns from the background.
void ApplyPause(int channel)
{
    const bool isHeld = mixer->isInBackground || ChannelOf(channel)->isPaused;
    if (channel == kStreamChannel && isHeld)
        Mix_PauseMusic();
    else if (channel == kStreamChannel)
        Mix_ResumeMusic();
    else if (isHeld)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

} // namespace

AudioDevice::AudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    // The mixer marks a paused channel with SDL's tick count, so it cannot pause while that is still 0.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    mixer.emplace();
    AddChannels(kChannels);
}

AudioDevice::~AudioDevice()
{
    if (mixer) {
        // The stream and the samples are freed through SDL_mixer, so they must go before it
        // closes.
        HaltStream();
        mixer.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen()
{
    return mixer.has_value();
}

int AudioDevice::SoundingVoices()
{
    int count = 0;
    // Voices that are fading out have been stopped already and do not count.
    for (int channel = 0; mixer && channel < std::ssize(mixer->channels); ++channel)
        count += Mix_Playing(channel) && !Mix_Paused(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT;
    if (mixer)
        count += Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_FadingMusic() != MIX_FADING_OUT;
    return count;
}

void AudioDevice::SetInBackground(bool isInBackground)
{
    if (!mixer)
        return;
    mixer->isInBackground = isInBackground;
    for (int channel = 0; channel < std::ssize(mixer->channels); ++channel)
        ApplyPause(channel);
    ApplyPause(kStreamChannel);
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, bool loop, float volume)
{
    if (!mixer)
        return {};
    // A clip of exactly 20 s is still decoded whole.
    const int channel = clip.Length() > kLongestDecodedSeconds ? kStreamChannel : FreeChannel(loop);
    if (channel == kNoChannel)
        return {};

    // The channel must carry the new serial before SetVolume, which ignores a voice that is not
    // current. The assignment also clears a pause left by the previous voice.
    const Voice voice{channel, ++lastSerial};
    *ChannelOf(channel) = {voice.serial};
    SetVolume(voice, volume);
    Play(channel, clip, loop);
    // Has to follow Play, since only a playing channel can be paused. It holds a sound that starts
    // while the game is in the background.
    ApplyPause(channel);
    return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume)
{
    if (!IsCurrent(voice))
        return;
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped.
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    if (voice.channel == kStreamChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(voice.channel, level);
}

void AudioDevice::SetPaused(Voice voice, bool isPaused)
{
    if (!IsCurrent(voice))
        return;
    ChannelOf(voice.channel)->isPaused = isPaused;
    ApplyPause(voice.channel);
}

void AudioDevice::Stop(Voice voice)
{
    if (!IsCurrent(voice))
        return;
    // A sound that is cut off clicks, so one that can be heard is faded.
    if (voice.channel == kStreamChannel) {
        if (Mix_PausedMusic() || Mix_FadeOutMusic(kStopFadeMilliseconds) == 0)
            HaltStream();
    } else if (Mix_Paused(voice.channel) || Mix_FadeOutChannel(voice.channel, kStopFadeMilliseconds) == 0) {
        // Reached for a paused voice, or when there was nothing left to fade.
        Mix_HaltChannel(voice.channel);
    }
}
