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
    const Ref<Node> band = Game::uiMgr->canvasRect->Find("saveNotice/saveBand");
    const auto shownText = [&] { return band->GetInSubtree<Text>()->GetText(); };
    RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    {
        const FullDisk full;
        Game::user->AddGlod(-1);
        RunFrames(2);
        EXPECT_TRUE(band->IsActiveItself());
        EXPECT_THAT(shownText(), HasSubstr("cannot be saved"));
        Localization::SwitchLanguage("cn");
        RunFrames(100);
        EXPECT_TRUE(band->IsActiveItself()) << "while every try fails";
        EXPECT_THAT(shownText(), HasSubstr("无法保存"));
    }
    EXPECT_THAT(ShownTips(), ElementsAre());
    for (int frame = 0; frame < 100 && band->IsActiveItself(); ++frame)
        RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    EXPECT_THAT(ShownTips(), ElementsAre(Localization::Get("Save_again")));
}

} // namespace
