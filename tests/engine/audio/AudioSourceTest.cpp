/*
 * Plays sounds through AudioSource and checks them from two sides: whether a source still counts
 * as playing as frames pass, and how many voices the AudioDevice is sounding. The fixture's Play
 * makes a node with a source and starts it, and Pass lets one frame of the given length go by. The
 * first test has no AudioDevice at all; the others keep one for the length of the test.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class AudioSourceTest : public testing::Test {
protected:
    // SDL's dummy driver opens without sound hardware. It must be chosen before a test makes its
    // AudioDevice.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { World::Quit(); }

    static Ref<AudioSource> Play(const char* path, bool loop)
    {
        const Ref<AudioSource> source = Node::Create("source")->Add<AudioSource>();
        source->clip = AudioClip::Load(path);
        source->loop = loop;
        source->Play();
        return source;
    }

    static void Pass(float seconds)
    {
        Time::BeginFrame(seconds);
        World::Step();
    }
};

} // namespace

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice)
{
    EXPECT_EQ(AudioClip::Load("Sounds/nothing"), nullptr);
    const auto loop = Play("Sounds/click", true);
    // The path differs in case from the one used in the other tests, and still finds the clip.
    const auto once = Play("sounds/COMMON_melee_attack", false);
    EXPECT_FLOAT_EQ(once->clip->Length(), 6);

    // The clip lasts 6 seconds. It plays 5, misses the 5 spent paused, and stands at 5.5 after the
    // next frame; 0.6 more takes it past its end.
    Pass(5);
    once->Pause();
    EXPECT_FALSE(once->IsPlaying());
    Pass(5);
    once->UnPause();
    Pass(0.5f);
    EXPECT_TRUE(once->IsPlaying());
    Pass(0.6f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(AudioSourceTest, ComingBackFromTheBackgroundResumesOnlyWhatWasPlaying)
{
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    const auto music = Play("Sounds/cheer", true);
    // Paused before the switch to the background, so it must not be among the voices that come
    // back.
    Play("Sounds/common_melee_attack", true)->Pause();

    AudioDevice::SetInBackground(true);
    EXPECT_EQ(AudioDevice::SoundingVoices(), 0);
    AudioDevice::SetInBackground(false);
    EXPECT_EQ(AudioDevice::SoundingVoices(), 1);

    music->node->Destroy();
    Pass(0.02f);
    EXPECT_EQ(AudioDevice::SoundingVoices(), 0);
}

TEST_F(AudioSourceTest, AFloodOfHitsNeverCrowdsOutALoop)
{
    const AudioDevice device;
    for (int i = 0; i < 60; ++i)
        Play("Sounds/common_melee_attack", false);
    // The exact limit on voices is left open. It has to lie below 60, and a loop must still get a
    // voice on top of it.
    const int hits = AudioDevice::SoundingVoices();
    EXPECT_LT(hits, 60);
    Play("Sounds/cheer", true);
    EXPECT_EQ(AudioDevice::SoundingVoices(), hits + 1);
}

TEST_F(AudioSourceTest, MusicIsStreamedOnePieceAtATime)
{
    const AudioDevice device;
    const auto music = Play("Sounds/home_background", true);
    const auto hit = Play("Sounds/cheer", false);
    EXPECT_GT(music->clip->Length(), 45);
    EXPECT_EQ(AudioDevice::SoundingVoices(), 2);

    music->Pause();
    EXPECT_EQ(AudioDevice::SoundingVoices(), 1);
    AudioDevice::SetInBackground(true);
    AudioDevice::SetInBackground(false);
    EXPECT_EQ(AudioDevice::SoundingVoices(), 1);
    music->UnPause();
    EXPECT_EQ(AudioDevice::SoundingVoices(), 2);

    // The battle's music takes the home's place, also while that one is fading out.
    const auto battle = Play("Sounds/battle_background", true);
    music->Stop();
    EXPECT_EQ(AudioDevice::SoundingVoices(), 2);
    // A source that plays again with another clip takes over from itself, so the count stays at 2
    // with the hit still sounding.
    battle->clip = music->clip;
    battle->Play();
    EXPECT_EQ(AudioDevice::SoundingVoices(), 2);
    hit->Stop();
    battle->Stop();
    EXPECT_EQ(AudioDevice::SoundingVoices(), 0);
}
