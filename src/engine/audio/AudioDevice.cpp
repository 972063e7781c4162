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
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;
constexpr int kStopFadeMilliseconds = 60;

struct Channel {
    unsigned serial = 0;
    bool isPaused = false;
};

using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

struct Mixer {
    std::vector<Channel> channels;
    std::map<std::string, Samples> samplesByFile;
    bool isInBackground = false;
};

std::optional<Mixer> mixer;
unsigned lastSerial = 0;

bool IsCurrent(AudioDevice::Voice voice)
{
    return mixer && voice.channel >= 0 && voice.channel < std::ssize(mixer->channels) &&
           mixer->channels[voice.channel].serial == voice.serial;
}

Mix_Chunk* SamplesOf(const AudioClip& clip)
{
    Samples& samples = mixer->samplesByFile.try_emplace(clip.File(), nullptr, Mix_FreeChunk).first->second;
    if (!samples)
        samples.reset(Mix_LoadWAV(clip.File().c_str()));
    if (!samples)
        throw Error(clip.File() + ": " + Mix_GetError());
    return samples.get();
}

int AddChannels(int count)
{
    const int first = static_cast<int>(mixer->channels.size());
    mixer->channels.resize(Mix_AllocateChannels(first + count));
    return first;
}

void ApplyPause(int channel)
{
    if (mixer->isInBackground || mixer->channels[channel].isPaused)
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
    for (int channel = 0; mixer && channel < std::ssize(mixer->channels); ++channel)
        count += Mix_Playing(channel) && !Mix_Paused(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT;
    return count;
}

void AudioDevice::SetInBackground(bool isInBackground)
{
    if (!mixer)
        return;
    mixer->isInBackground = isInBackground;
    for (int channel = 0; channel < std::ssize(mixer->channels); ++channel)
        ApplyPause(channel);
}

AudioDevice::Voice AudioDevice::Start(const AudioClip& clip, bool loop, float volume)
{
    if (!mixer)
        return {};
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && !loop)
        return {};
    if (channel < 0)
        channel = AddChannels(1);

    const Voice voice{channel, ++lastSerial};
    mixer->channels[channel] = {voice.serial};
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, SamplesOf(clip), loop ? -1 : 0);
    ApplyPause(channel);
    return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume)
{
    if (IsCurrent(voice))
        Mix_Volume(voice.channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioDevice::SetPaused(Voice voice, bool isPaused)
{
    if (!IsCurrent(voice))
        return;
    mixer->channels[voice.channel].isPaused = isPaused;
    ApplyPause(voice.channel);
}

void AudioDevice::Stop(Voice voice)
{
    if (!IsCurrent(voice))
        return;
    // A sound that is cut off clicks, so one that can be heard is faded.
    if (Mix_Paused(voice.channel) || Mix_FadeOutChannel(voice.channel, kStopFadeMilliseconds) == 0)
        Mix_HaltChannel(voice.channel);
}
