#include "game/frame/SaveNotice.h"

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/ui/UIManager.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, TellsThePlayerWhileProgressCannotBeSavedAndOnceItIsAgain)
{
    const Ref<Node> band = Game::gameMgr->node->Find("saveNotice/saveBand");
    const auto shownText = [&] { return band->GetInSubtree<Text>()->GetText(); };
    RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    {
        const FullDisk full;
        Game::user->AddGlod(-1);
        RunFrames(2);
        EXPECT_TRUE(band->IsActiveInTree());
        EXPECT_THAT(shownText(), HasSubstr("cannot be saved"));
        Localization::SwitchLanguage("cn");
        Game::uiMgr->canvasRect->SetActive(false); // As the castle mode puts the pages away.
        RunFrames(100);
        EXPECT_TRUE(band->IsActiveInTree()) << "while every try fails, also in the castle mode";
        EXPECT_THAT(shownText(), HasSubstr("无法保存"));
        Game::uiMgr->canvasRect->SetActive(true);
    }
    EXPECT_THAT(ShownTips(), ElementsAre());
    for (int frame = 0; frame < 100 && band->IsActiveItself(); ++frame)
        RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    EXPECT_THAT(ShownTips(), ElementsAre(Localization::Get("Save_again")));
}

} // namespace
