/*
 * Checks the band that warns the player while saving fails, and where it sits on the screen. One
 * test fills the disk for the length of a scope, changes the user's data so that a save is due,
 * and follows the band from its first showing until saving works again. The other plays the whole
 * game at several window shapes and asks Sight whether the strip covers something.
 */
#include "game/frame/SaveNotice.h"

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/ui/UIManager.h"
#include "play/Sight.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/WholeGameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using SaveNoticeTest = GameTest;

TEST_F(SaveNoticeTest, TellsThePlayerWhileProgressCannotBeSavedAndOnceItIsAgain)
{
    const Ref<Node> band = Game::gameMgr->node->Find("saveNotice/saveBand");
    const auto shownText = [&] { return band->GetInSubtree<Text>()->GetText(); };
    RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    {
        // The disk is full until this scope closes; what follows the scope tests the recovery.
        const FullDisk full;
        Game::user->AddGlod(-1);
        RunFrames(2);
        EXPECT_TRUE(band->IsActiveInTree());
        EXPECT_THAT(shownText(), HasSubstr("cannot be saved"));
        // Switching while the band is up checks that its text changes language in place.
        Localization::SwitchLanguage("cn");
        Game::uiMgr->canvasRect->SetActive(false); // As the castle mode puts the pages away.
        RunFrames(100);
        EXPECT_TRUE(band->IsActiveInTree()) << "while every try fails, also in the castle mode";
        EXPECT_THAT(shownText(), HasSubstr("无法保存"));
        Game::uiMgr->canvasRect->SetActive(true);
    }
    EXPECT_THAT(ShownTips(), ElementsAre());
    // Recovery is noticed at some later try, so the loop waits up to 100 frames for the band to
    // go. Then exactly one tip tells of it.
    for (int frame = 0; frame < 100 && band->IsActiveItself(); ++frame)
        RunFrames();
    EXPECT_FALSE(band->IsActiveItself());
    EXPECT_THAT(ShownTips(), ElementsAre(Localization::Get("Save_again")));
}

} // namespace

namespace {

class SaveNoticePlaceTest : public WholeGameTest {};

// The camp's dialog reaches highest of the pages, up to the bars along the top.
TEST_F(SaveNoticePlaceTest, TheStripWouldCoverNoTitleOrFigureOfTheCampInAnyShape)
{
    Play("save veterans\n until visible HomePage\n tap HomePage/camp\n wait 1");
    for (const std::string size : {"1334 750", "1000 750", "1750 750"}) {
        Play("size " + size + "\n wait 2 frames");
        EXPECT_THAT(Sight::Coverings(), Not(Contains(HasSubstr("strip")))) << size;
    }
}

} // namespace
