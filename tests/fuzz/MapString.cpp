// The map string of a stage group, "index-skin-stage-bridges-walls" for each island, from which the campaign's map
// is built. The whole game runs, on the home page, and builds the player's group from each input in turn.

#include "fuzz/support/Fuzzing.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "play/Driver.h"

namespace {

constexpr int kFramesToSettle = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Driver& driver = Fuzzing::OnHomePage();
    const int group = Game::user->StageGroup();
    StageGroupCfgMgr::Instance().Dict().At(group).res = Fuzzing::Text(data, size);
    Game::islandMgr->ForgetStageGroup();
    Game::islandMgr->InitStageGroupId(group);
    driver.RunFrames(kFramesToSettle);
    return 0;
}
