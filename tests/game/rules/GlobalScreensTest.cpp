/*
 * Checks the helpers that screens use to show the player's name and avatar and to change the
 * material of images.
 */
#include "game/rules/GlobalScreens.h"

#include "engine/ui/Image.h"
#include "game/frame/ResMgr.h"
#include "support/PlayerTest.h"

using ScreenHelpers = PlayerTest;

TEST_F(ScreenHelpers, APlayerHasADefaultNameAndAvatarUntilTheyChoose)
{
    const Ref<Image> image = Node::Create("avatar")->Add<Image>();
    // While no avatar is chosen the flag makes no difference: both values lead to avatar "1".
    for (const bool isNativePriority : {true, false}) {
        Global::SetPlayerAvatar(image, isNativePriority);
        EXPECT_EQ(image->GetSprite(), ResMgr::GetAvatarSprite("1"));
    }
    EXPECT_EQ(Global::GetPlayerName(), "Player98782");

    Game::user->SetPlayerAvatar("7");
    Game::user->SetPlayerName("Ada");
    Global::SetPlayerAvatar(image, false);
    EXPECT_EQ(image->GetSprite(), ResMgr::GetAvatarSprite("7"));
    EXPECT_EQ(Global::GetPlayerName(), "Ada");
}

TEST_F(ScreenHelpers, AMaterialReachesImagesBelowNodesThatHaveNone)
{
    // The cell and the group carry no image, so the first call changes nothing further down. The
    // second one, whose name differs by a single letter, walks the whole subtree and must not stop
    // at a node without an image.
    const Ref<Node> cell = Node::Create("cell");
    const Ref<Image> deep = Node::Create("icon", Node::Create("group", cell))->Add<Image>();

    Global::ChangeImageMaterial(cell, Material::Gray);
    EXPECT_EQ(deep->GetMaterial(), Material::Default);
    Global::ChangeImagesMaterial(cell, Material::Gray);
    EXPECT_EQ(deep->GetMaterial(), Material::Gray);
}
