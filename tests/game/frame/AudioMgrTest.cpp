/*
 * Plays sounds through an AudioMgr on a bare node and judges the result by the AudioSource
 * components below that node. The number of playing sources shows the limits and pauses, and the
 * number of children shows whether voices are reused.
 */
#include "game/frame/AudioMgr.h"

#include "engine/audio/AudioSource.h"
#include "game/rules/Global.h"
#include "support/LogSpy.h"
#include "support/PlayerTest.h"

#include <algorithm>

namespace {

class GameAudio : public PlayerTest {
protected:
    int Playing() const { return std::ranges::count_if(root->GetAllInSubtree<AudioSource>(), &AudioSource::IsPlaying); }

    // Must stand before audio, since members are initialised in this order and the manager is
    // added to this node.
    Ref<Node> root = Node::Create("audio");
    Ref<AudioMgr> audio = root->Add<AudioMgr>()->Init(root);
};

TEST_F(GameAudio, HitsAndHornsAreLimitedAndTheirVoicesReused)
{
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            audio->PlayArrowSound();
            audio->PlayMagicSound();
            audio->PlaySoundHaojiao();
        }
        // Fifteen calls leave two voices playing. The second round must manage with the same two
        // child nodes.
        EXPECT_EQ(Playing(), 2);
        RunFrames(300);
    }
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(GameAudio, TheDinOfMeleeNeedsACrowd)
{
    Game::user->setupData.soundVolume = 0.5f;
    // Five warriors are enough and four are not. Going through both twice shows that the din
    // returns after a pause.
    for (const auto& [warriors, playing] : {std::pair{4, 0}, {5, 1}, {4, 0}, {5, 1}}) {
        Global::warriorInBattleCount = warriors;
        audio->PlayBattleMelee();
        audio->CheckPauseBattleMelee();
        EXPECT_EQ(Playing(), playing);
    }
    EXPECT_FLOAT_EQ(root->GetInSubtree<AudioSource>()->Volume(), 0.2f);
}

TEST_F(GameAudio, MissingMusicKeepsWhatPlays)
{
    const LogSpy missing(LogType::Missing);
    const LogSpy errors(LogType::Error);
    audio->PlayBackgroundMusic(SoundDefine::musicHomeBackground);
    audio->PlayBackgroundMusic(SoundDefine::musicBattleBackground);
    audio->PlayBackgroundMusic("nothing");
    EXPECT_EQ(root->ChildCount(), 1);
    // The second track took over the one child node, and the failed request leaves its clip in
    // place.
    EXPECT_EQ(root->GetInSubtree<AudioSource>()->clip->Name(), SoundDefine::musicBattleBackground);
    EXPECT_EQ(errors.Count("音效加载失败nothing"), 1);
}

} // namespace
