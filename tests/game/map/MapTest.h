#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "support/WholeGameTest.h"

#include <array>

// For tests of the campaign map: the whole game, on the home page, over a map of the test's own.
class MapTest : public WholeGameTest {
protected:
    static constexpr int kGroup = 2;
    static constexpr int kSwordsman = 10;

    // Stages that the tests may rewrite. Each begins as one weak crab without gates.
    static constexpr int kStageA = 1201;
    static constexpr int kStageB = 1202;
    static constexpr int kStageC = 1203;
    static constexpr int kStageD = 1204;

    void SetUp() override
    {
        Play("until page HomePage");
        for (const int id : {kStageA, kStageB, kStageC, kStageD}) {
            Stage(id).soldiers = "101001-1";
            Stage(id).doorsHp.clear();
        }
    }

    static StageCfg& Stage(int id) { return StageCfgMgr::Instance().Dict().At(id); }
    static IslandManager& Map() { return *Game::islandMgr; }
    static Ref<Platform> At(int row, int col) { return Map().GetPlatformByRowCol(row, col); }
    static int Garrison(int row, int col) { return At(row, col)->GetBattleUnitsCount(false); }

    // One item of a map string.
    static std::string Island(int index, int stage, const char* bridges)
    {
        return Format("{0}-1-{1}-{2}-1|1|1|1", index, stage, bridges);
    }

    void Build(int width, int height, const std::vector<std::string>& islands, int group = kGroup)
    {
        StageGroupCfg& row = StageGroupCfgMgr::Instance().Dict().At(group);
        row.width = width;
        row.height = height;
        row.res = Join(islands, ";");
        Game::user->SetStageGroup(group);
        Rebuild();
    }

    // Home and three enemies, from left to right.
    void BuildRow()
    {
        Build(
            4, 1,
            {Island(0, 0, "0001"), Island(1, kStageA, "0011"), Island(2, kStageB, "0011"), Island(3, kStageC, "0010")});
    }

    // The mean colour of a few pixels around a point of the world, as drawn now.
    static std::array<float, 3> ColourAt(Vec2 point)
    {
        constexpr int kReach = 2;
        const Picture shot = Rendering::Screenshot();
        const Vec2 place = Camera::Main()->WorldToScreen(point);
        const int x = static_cast<int>(place.x * Screen::PixelScale());
        const int y = static_cast<int>((Screen::Size().y - place.y) * Screen::PixelScale());
        std::array<float, 3> sum{};
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const Pixel& pixel = shot.At(x + dx, y + dy);
                sum[0] += pixel.r;
                sum[1] += pixel.g;
                sum[2] += pixel.b;
            }
        }
        for (float& channel : sum)
            channel /= (2 * kReach + 1) * (2 * kReach + 1);
        return sum;
    }

    // From the player's record, as the next start would.
    void Rebuild()
    {
        Map().ForgetStageGroup();
        Map().InitStageGroupId(Game::user->StageGroup());
        RunFrames(2);
    }
};
