/*
 * Keeps a playing state and a countdown of its own beside the device's voice. Play sets both,
 * Update runs the countdown, and neither depends on whether the device gave a real voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

#include <limits>

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play()
{
    // Comes before the checks, so Play without a clip still silences the old one.
    Stop();
    if (!clip || !IsLive())
        return;
    voice = AudioDevice::Start(*clip, loop, volume);
    // Infinity stays infinite however much Update subtracts, so a loop ends only by Stop.
    secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->Length();
    state = State::Playing;
}

void AudioSource::Pause()
{
    if (state != State::Playing)
        return;
    AudioDevice::SetPaused(voice, true);
    state = State::Paused;
}

void AudioSource::UnPause()
{
    if (state != State::Paused)
        return;
    AudioDevice::SetPaused(voice, false);
    state = State::Playing;
}

void AudioSource::Stop()
{
    AudioDevice::Stop(voice);
    voice = {};
    state = State::Stopped;
}

void AudioSource::SetVolume(float newVolume)
{
    volume = newVolume;
    AudioDevice::SetVolume(voice, volume);
}

void AudioSource::Update()
{
    if (state != State::Playing)
        return;
    // Unscaled time, because the game's time scale does not slow the sound.
    secondsLeft -= Time::RealDelta();
    if (secondsLeft <= 0)
        state = State::Stopped;
}
