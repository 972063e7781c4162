// The map string of a stage group, "index-skin-stage-bridges-walls" for each island, from which the campaign's map
// is built. The whole game runs, on the home page, and builds the player's group from each input in turn.

#include "fuzz/support/Fuzzing.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "play/Driver.h"
#include "play/Script.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kFramesToSettle = 2;

Driver& OnHomePage()
{
    static Driver driver{{.dataFolder = Fuzzing::Folder().Path()}, 1};
    if (!driver.IsRunning()) {
        driver.failsOnLoggedFaults = false;
        std::istringstream lines("until page HomePage");
        std::ostringstream output;
        Script(driver, output, Fuzzing::Folder() / "shots").Run(lines, "start");
        // Before the engine's statics, which the game has made since the driver, are gone.
        std::atexit([] { driver.Stop(); });
    }
    return driver;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Driver& driver = OnHomePage();
    const int group = Game::user->StageGroup();
    StageGroupCfgMgr::Instance().Dict().At(group).res = Fuzzing::Text(data, size);
    Game::islandMgr->ForgetStageGroup();
    Game::islandMgr->InitStageGroupId(group);
    driver.RunFrames(kFramesToSettle);
    return 0;
}
