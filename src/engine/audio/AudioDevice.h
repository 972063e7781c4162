#pragma once

class AudioClip;

// The sound output, open while the app holds one. Without it, or on a machine that has no sound, every call here does
// nothing and the game runs on in silence.
class AudioDevice {
public:
    // One playing of a clip. It goes stale when the clip has ended and another has taken its channel.
    struct Voice {
        int channel = -1;
        unsigned serial = 0;
    };

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen();
    // How many voices can be heard now.
    static int SoundingVoices();

    // Holds all voices while the game is in the background.
    static void SetInBackground(bool isInBackground);

    // When all channels are busy a one-shot is dropped, since nobody would miss it; a loop never is. A clip longer
    // than 20 s, such as a piece of music, is played from its file rather than decoded whole, and only one such at a
    // time: the next takes its place.
    static Voice Start(const AudioClip& clip, bool loop, float volume);
    static void SetVolume(Voice voice, float volume);
    static void SetPaused(Voice voice, bool isPaused);
    static void Stop(Voice voice);
};
