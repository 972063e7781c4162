#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

// Plays one clip at a time. It keeps its own time, so it behaves the same whether or not anything can be heard.
class AudioSource : public Component {
public:
    // Starts `clip` from its beginning, in place of whatever this source was playing.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    // From 0 to 1; it applies at once.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    // These apply from the next Play.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisabled() override { Stop(); }

    State state = State::Stopped;
    AudioDevice::Voice voice;
    float volume = 1;
    float secondsLeft = 0;
};
