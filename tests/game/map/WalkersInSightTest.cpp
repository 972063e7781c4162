#include <gmock/gmock.h>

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

} // namespace
