#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BattleUnitView.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "play/Sight.h"
#include "support/WholeGameTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kShapes[] = {"1334 750", "1000 750", "1750 750"};

class WalkersInSightTest : public WholeGameTest {
protected:
    static std::vector<std::string> WalkersUnderButtons()
    {
        std::vector<std::string> found;
        for (const std::string& covering : Sight::Coverings()) {
            if (covering.find(" walks under ") != std::string::npos)
                found.push_back(covering);
        }
        return found;
    }

    // Samples the patrols for half a minute in each shape.
    void ExpectNoneUnderButtons(const std::string& where)
    {
        for (const char* shape : kShapes) {
            Play(std::string("size ") + shape + "\n wait 1");
            for (int sample = 0; sample < 10; ++sample) {
                RunSeconds(3);
                EXPECT_THAT(WalkersUnderButtons(), IsEmpty()) << where << " in " << shape << ", sample " << sample;
            }
        }
    }
};

// Where the game itself puts the camera, in the city and on the map that the city opens, the heroes, soldiers and
// monsters walk clear of the corner buttons in every shape.
TEST_F(WalkersInSightTest, NoneWalksUnderTheButtonsWhereTheGamePutsTheCamera)
{
    Play("save mayor\n save captain\n save general\n until visible MainCityPage\n wait 1");
    ExpectNoneUnderButtons("the city");
    Play("size 1334 750\n tap MainCityPage/fight\n until touchable HomePage/setup within 10\n wait 1");
    ExpectNoneUnderButtons("the map");
}

// The camp dragged into the corner puts its soldiers under the buttons there.
TEST_F(WalkersInSightTest, SeesTheSoldiersOfTheCampUnderAButton)
{
    Play("save mayor\n save captain\n until visible MainCityPage\n tap MainCityPage/fight\n"
         " until touchable HomePage/setup within 10\n wait 1");
    EXPECT_THAT(WalkersUnderButtons(), IsEmpty());
    Play("down 667,375\n move 200,170 in 1\n wait 0.5\n up\n wait 1");
    EXPECT_THAT(WalkersUnderButtons(), Contains(HasSubstr("walks under HomePage/")));
}

// A soldier whose plume only reaches over the corner of a button's frame is in plain sight; with half of it under the
// button, it is hidden.
TEST_F(WalkersInSightTest, TellsASoldierHiddenUnderAButtonFromOneThatGrazesIt)
{
    Play("save mayor\n save captain\n until visible MainCityPage\n tap MainCityPage/fight\n"
         " until touchable HomePage/setup within 10\n wait 1");
    const Rect button = Sight::ScreenRect(*Sight::Find("HomePage/task").at(0));
    const Ref<BattleUnitView> soldier = Game::islandMgr->playerPlatform->BattleUnits().at(0)->View();
    const Ref<Node> figure = soldier->Get<WalkerView>()->showSp->node;
    // Moves the soldier so that its figure's lower left corner comes to the given point of the screen.
    const auto placeFigureAt = [&](Vec2 corner) {
        const Camera& camera = *Camera::Main();
        const Vec2 now = Sight::ScreenRect(*figure).min;
        soldier->node->SetPosition(soldier->node->Position() + camera.ScreenToWorld(corner) -
                                   camera.ScreenToWorld(now));
    };
    constexpr float kGraze = 6;
    const Vec2 size = Sight::ScreenRect(*figure).size;
    placeFigureAt({button.Max().x - kGraze, button.min.y + kGraze - size.y});
    EXPECT_THAT(WalkersUnderButtons(), IsEmpty());
    placeFigureAt({button.Max().x - size.x / 2, button.Center().y - size.y / 2});
    EXPECT_THAT(WalkersUnderButtons(), Contains(HasSubstr("walks under HomePage/task")));
}

} // namespace
