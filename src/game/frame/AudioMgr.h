#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/frame/SoundDefine.h"

#include <deque>
#include <map>

class AudioClip;
class AudioSource;
class Routine;

// One pooled voice.
class AudioSourceExp : public Component {
public:
    // A clip that does not loop hands the voice to `returnCallBack` when it is over.
    void Play(std::shared_ptr<const AudioClip> clip, Callback<Ref<AudioSourceExp>> returnCallBack, bool isLoop,
              float volume);
    void Pause();
    void UnPause();
    void SetVolume(float volume);
    bool IsPlaying() const { return isPlaying; }

    Action playFinishedCallBack;

private:
    Routine FinishAfter(float seconds, Callback<Ref<AudioSourceExp>> returnCallBack);

    Ref<AudioSource> audio;
    bool isPlaying = false;
};

// Lets through at most one sound a frame.
class AudioFilter {
public:
    void Play(const std::string& name);

private:
    int frameCount = 0;
    int interval = 0;
};

// Plays the music, the din of melee and every sound effect, at the volumes of the player's settings.
class AudioMgr : public Component {
public:
    static Ref<AudioMgr> Instance() { return instence; }

    Ref<AudioMgr> Init(Ref<Node> audioRoot);

    void PlaySound(const std::string& name, Action onFinished = {});
    // Nothing when there is no such clip.
    Ref<AudioSourceExp> PlayAudioByClipName(const std::string& name, bool isLoop, float volume, Action onFinished = {});
    Ref<AudioSourceExp> PlayAudioByClip(std::shared_ptr<const AudioClip> clip, bool isLoop, float volume,
                                        Action onFinished = {});
    std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name);

    void PlayBackgroundMusic(const std::string& name);
    void SetBackgroundMusicVolume(float volume);

    // The din plays only while more warriors are engaged than Global's limit.
    void PlayBattleMelee();
    void CheckPauseBattleMelee();
    void PauseBattleMelee();

    // The horn, unless one is sounding.
    void PlaySoundHaojiao();
    void PlayArrowSound() { audioArrowFilter.Play(SoundDefine::GetArrowSound()); }
    void PlayMagicSound() { audioArrowFilter.Play(SoundDefine::GetMagicSound()); }

private:
    void PlayLoop(Ref<AudioSourceExp>& source, const std::string& name, float volume);
    Ref<AudioSourceExp> TakeIdleSource();

    static inline Ref<AudioMgr> instence;

    Ref<Node> tranAudioRoot;
    std::deque<Ref<AudioSourceExp>> audioSourceList;
    std::map<std::string, std::shared_ptr<const AudioClip>> clipDir;
    Ref<AudioSourceExp> backgroundMusicAudio;
    Ref<AudioSourceExp> battleMelee;
    AudioFilter audioArrowFilter;
    bool isHaojiaoPlaying = false;
};
