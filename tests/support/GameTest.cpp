/*
 * Runs the real game root under a test, with the test services polled and committed around each
 * step of the world.
 */
#include "support/GameTest.h"

#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/ui/Tips.h"
#include "game/ui/UIManager.h"
#include "support/GameRoot.h"

void GameTest::StartGame()
{
    StartGameRoot(kPlayerId);
}

void GameTest::Restart(const std::string& settings)
{
    // The world quits before its services are replaced, and the game starts only on the new ones.
    World::Quit();
    services.Restart(settings);
    StartGame();
}

void GameTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(kFrame);
        services->Poll();
        World::Step();
        services->Commit();
    }
}

std::vector<std::string> GameTest::ShownTips()
{
    std::vector<std::string> texts;
    for (const Ref<Tips>& tip : Game::uiMgr->uiRootUpper->GetAllInSubtree<Tips>()) {
        if (tip->node->IsActiveItself())
            texts.push_back(tip->node->GetInSubtree<Text>()->GetText());
    }
    return texts;
}
