/*
 * Plays sounds through a pool of reusable voices. A request by name fetches the clip from the
 * cache or loads it, takes an idle voice from the front of audioSourceList or creates one, and
 * starts it. When a clip that does not loop has run its length, FinishAfter returns the voice to
 * the back of the list and then calls the requester's callback. The looping voices of the music
 * and the melee stay out of the pool, each held in its own member.
 */
#include "game/frame/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/rules/Global.h"

namespace {

constexpr float kMeleeShareOfVolume = 0.4f;

bool IsMeleeCrowded()
{
    return Global::warriorInBattleCount > Global::warriorMeleeSoundLimitCount;
}

} // namespace

void AudioSourceExp::Play(std::shared_ptr<const AudioClip> clip, Callback<Ref<AudioSourceExp>> returnCallBack,
                          bool isLoop, float volume)
{
    // Created at the first Play and reused for later clips.
    if (!audio)
        audio = node->Add<AudioSource>();
    audio->clip = clip;
    audio->loop = isLoop;
    audio->SetVolume(volume);
    audio->Play();
    isPlaying = true;
    // A loop gets no timer and never calls returnCallBack, which is why PlayLoop can pass null.
    if (!isLoop)
        FinishAfter(clip->Length(), returnCallBack).Start(this);
}

Routine AudioSourceExp::FinishAfter(float seconds, Callback<Ref<AudioSourceExp>> returnCallBack)
{
    co_await Wait::Seconds(seconds);
    // Cleared before the voice is handed back, so an idle voice in the list does not read as
    // playing.
    isPlaying = false;
    returnCallBack(this);
    playFinishedCallBack();
}

void AudioSourceExp::Pause()
{
    // The exchange makes a second Pause do nothing, and it keeps a voice that has never played
    // from reaching its null audio.
    if (std::exchange(isPlaying, false))
        audio->Pause();
}

void AudioSourceExp::UnPause()
{
    if (!std::exchange(isPlaying, true))
        audio->UnPause();
}

void AudioSourceExp::SetVolume(float volume)
{
    audio->SetVolume(volume);
}

void AudioFilter::Play(const std::string& name)
{
    // The interval starts at 0, so the first sound passes in any frame. After that it is 1: a
    // second call in the same frame gives 0 < 1 and is dropped, one in the next frame passes.
    if (Time::FrameCount() - frameCount < interval)
        return;
    frameCount = Time::FrameCount();
    AudioMgr::Instance()->PlaySound(name);
    interval = 1;
}

Ref<AudioMgr> AudioMgr::Init(Ref<Node> audioRoot)
{
    tranAudioRoot = audioRoot;
    return instence = this;
}

void AudioMgr::PlaySound(const std::string& name, Action onFinished)
{
    PlayAudioByClipName(name, false, Game::user->setupData.soundVolume, std::move(onFinished));
}

Ref<AudioSourceExp> AudioMgr::PlayAudioByClipName(const std::string& name, bool isLoop, float volume, Action onFinished)
{
    const auto clip = LoadAudioClip(name);
    return clip ? PlayAudioByClip(clip, isLoop, volume, std::move(onFinished)) : nullptr;
}

Ref<AudioSourceExp> AudioMgr::PlayAudioByClip(std::shared_ptr<const AudioClip> clip, bool isLoop, float volume,
                                              Action onFinished)
{
    const Ref<AudioSourceExp> source = TakeIdleSource();
    source->playFinishedCallBack = std::move(onFinished);
    source->Play(
        std::move(clip), [self = Ref(this)](Ref<AudioSourceExp> idle) { self->audioSourceList.push_back(idle); },
        isLoop, volume);
    return source;
}

Ref<AudioSourceExp> AudioMgr::TakeIdleSource()
{
    if (audioSourceList.empty())
        return Node::Create("AudioSource", tranAudioRoot)->Add<AudioSourceExp>();
    const Ref<AudioSourceExp> source = audioSourceList.front();
    audioSourceList.pop_front();
    return source;
}

std::shared_ptr<const AudioClip> AudioMgr::LoadAudioClip(const std::string& name)
{
    if (const auto cached = clipDir.find(name); cached != clipDir.end())
        return cached->second;
    const auto clip = ResMgr::GetAudioClip(name);
    // Only a clip that loaded is cached, so a missing one is tried again at the next request.
    if (clip)
        clipDir.emplace(name, clip);
    else
        Log::Error("音效加载失败" + name);
    return clip;
}

void AudioMgr::PlayLoop(Ref<AudioSourceExp>& source, const std::string& name, float volume)
{
    // The first call takes a voice and keeps it in source; later calls change the clip on that
    // same voice. If the new clip cannot be loaded, the old one plays on.
    if (!source)
        source = PlayAudioByClipName(name, true, volume);
    else if (const auto clip = LoadAudioClip(name))
        source->Play(clip, nullptr, true, volume);
}

void AudioMgr::PlayBackgroundMusic(const std::string& name)
{
    PlayLoop(backgroundMusicAudio, name, Game::user->setupData.musicVolume);
}

void AudioMgr::SetBackgroundMusicVolume(float volume)
{
    if (backgroundMusicAudio)
        backgroundMusicAudio->SetVolume(volume);
}

void AudioMgr::PlayBattleMelee()
{
    // Skipped while the loop runs, so repeated calls do not restart it. With a limit of 5, 6
    // warriors start it, and CheckPauseBattleMelee pauses it at 5.
    if (IsMeleeCrowded() && !(battleMelee && battleMelee->IsPlaying()))
        PlayLoop(battleMelee, SoundDefine::soundBattleMelee, Game::user->setupData.soundVolume * kMeleeShareOfVolume);
}

void AudioMgr::CheckPauseBattleMelee()
{
    if (!IsMeleeCrowded())
        PauseBattleMelee();
}

void AudioMgr::PauseBattleMelee()
{
    if (battleMelee)
        battleMelee->Pause();
}

void AudioMgr::PlaySoundHaojiao()
{
    if (!std::exchange(isHaojiaoPlaying, true))
        PlaySound(SoundDefine::soundSkill_haojiao, [self = Ref(this)] { self->isHaojiaoPlaying = false; });
}
