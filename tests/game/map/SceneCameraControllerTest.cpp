/*
 * Checks dragging, pinching, zooming and scripted moves of the map camera over a row of four
 * islands. The frame rate serves as the sign of motion: 60 while a finger holds the map, 30 once
 * everything has come to rest.
 */
#include "game/map/SceneCameraController.h"

#include "engine/render/Camera.h"
#include "game/map/MapTest.h"

#include <array>

class MapCameraTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        BuildRow();
        RunSeconds(1);
    }

    static SceneCameraController& Control() { return *Game::sceneCameraControl; }
    static float X() { return Control().node->Position().x; }
    static float Size() { return Control().MainCamera()->orthographicSize; }
};

TEST_F(MapCameraTest, TheGroundFollowsTheFingerAndOnlyAFlickGlides)
{
    // The world point under the finger is noted first; after the drag the same point must lie
    // under the finger's new place. The half second of rest before lifting takes the speed away,
    // so no glide follows.
    const Vec2 grabbed = Control().MainCamera()->ScreenToWorld({900, 300});
    Play("down 900,300 \n move 600,300 in 0.2 \n wait 0.5 \n expect frameRate 60 \n up \n wait 1 \n expect frameRate "
         "30");
    EXPECT_NEAR(Control().MainCamera()->ScreenToWorld({600, 300}).x, grabbed.x, 0.01f);

    // Lifted without a rest, so the camera runs on after the release.
    Play("drag 900,300 600,300 in 0.2");
    const float released = X();
    Play("until frameRate 30 within 5");
    EXPECT_GT(X(), released + 1);
}

TEST_F(MapCameraTest, ZoomAndMovesStayWithinTheirLimits)
{
    Play("pinch 0.1 \n pinch 0.1 \n pinch 0.1 \n expect cameraSize 8");
    // Pinching may overshoot the near limit for a moment, and the size then springs back to about
    // 3.3.
    Play("pinch 5 \n pinch 5 \n pinch 5");
    EXPECT_LT(Size(), 3.2f);
    RunSeconds(1);
    EXPECT_NEAR(Size(), 3.3f, 0.05f);

    Control().MoveToPosition(100, -100, 0);
    RunFrames(2);
    // At a size of 3.3 the camera may go 3.3 * 1334 / 750 / 2, about 2.93, past the last island's
    // right edge, and 1.65 below its lower edge.
    EXPECT_NEAR(X(), At(0, 3)->RightUp().x + Size() * 1334 / 750 / 2, 0.01f);
    EXPECT_NEAR(Control().node->Position().y, At(0, 3)->LeftBottom().y - Size() / 2, 0.01f);
}

// Fights on the far islands start there, so it must look like the same art as close up.
TEST_F(MapCameraTest, FarOutTheGroundKeepsItsColours)
{
    const Vec2 island = At(0, 1)->Position();
    Control().MoveToPosition(island.x, island.y, 0);
    RunFrames(2);
    const std::array<Vec2, 3> grassAndSand{island + Vec2{1.4f, -1.1f}, island + Vec2{-1.4f, 1.0f},
                                           island + Vec2{-2.0f, 0}};
    std::array<std::array<float, 3>, 3> close{};
    for (std::size_t index = 0; index < grassAndSand.size(); ++index)
        close[index] = ColourAt(grassAndSand[index]);

    Play("wheel -10 \n wait 1 \n expect cameraSize 8");
    for (std::size_t index = 0; index < grassAndSand.size(); ++index) {
        const std::array<float, 3> far = ColourAt(grassAndSand[index]);
        for (std::size_t channel = 0; channel < far.size(); ++channel)
            EXPECT_NEAR(far[channel], close[index][channel], 16) << "point " << index << ", channel " << channel;
    }
}

TEST_F(MapCameraTest, AFingerLiftedDuringABlockingMoveLeavesNoMotionBehind)
{
    Play("down 900,300 \n move 600,300 in 0.2");
    // The finger is still down when this move begins and is lifted while it runs. Speed left over
    // from the drag would carry X away from 0.
    Control().MoveToPosition(0, 0, 0.5f, nullptr, true);
    Play("up \n wait 2 \n expect frameRate 30");
    EXPECT_NEAR(X(), 0, 0.001f);
}

TEST_F(MapCameraTest, AMoveThatReplacesABlockingOneGivesControlBack)
{
    Control().MoveToPosition(5, 0, 10, nullptr, true);
    // The ten second move never reaches its end, so its replacement has to give the input back;
    // the drag below proves that it did.
    Control().MoveToPosition(0, 0, 0);
    Play("wait 0.2 \n drag 900,300 600,300 \n expect cameraX > 1");
}
