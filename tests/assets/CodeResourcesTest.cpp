/*
 * Searches the game's sources for quoted asset names by regular expression and passes each one to
 * the loader that the game would use, so that a misspelt name fails here and not in play. It also
 * builds the platforms of every stage group, clearing the island before each.
 */
#include "engine/core/Files.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// Whether the names that the code spells out, or puts together, lead to assets.
using CodeResources = GameTest;

// The quoted names that follow `lead`, in the game's sources whose file names begin with `stem`.
std::vector<std::string> NamesInCode(const std::string& stem, const std::string& lead)
{
    // The quote must be followed by a comma, semicolon, bracket or brace, so `PlaySound("click")`
    // yields click, while `LoadSprite("Icons/" + name)` yields nothing. The name is group 1, so a
    // lead that needs brackets of its own must use `(?:`, as the one for sprites does.
    const std::regex pattern(lead + R"re("([\w/]*\w)"[,;)}])re");
    std::vector<std::string> names;
    // The sources are sought relative to the program, which must therefore lie two folders below
    // the one that holds `src`.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::ProgramFolder() + "/../../src")) {
        if (!file.is_regular_file() || !file.path().filename().string().starts_with(stem))
            continue;
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);) {
            if (line.find('"') == line.npos || line.starts_with("#include"))
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                names.push_back((*match)[1]);
        }
    }
    return names;
}

template <class Load>
void ExpectAllLoad(const std::string& stem, const std::string& lead, Load load)
{
    const std::vector<std::string> names = NamesInCode(stem, lead);
    // Without this, a renamed function or file would leave no names to check and the test would
    // pass.
    EXPECT_FALSE(names.empty()) << stem << lead;
    for (const std::string& name : names)
        EXPECT_TRUE(load(name)) << name;
}

TEST_F(CodeResources, EverySoundEffectAndPictureThatIsNamedExists)
{
    // An empty lead takes every quoted name in the files of that stem; an empty stem searches all
    // the sources.
    ExpectAllLoad("SoundDefine", "", ResMgr::GetAudioClip);
    ExpectAllLoad("", R"(PlaySound\()", ResMgr::GetAudioClip);
    ExpectAllLoad("EffectType", "", ResMgr::GetEffect);
    ExpectAllLoad("", R"(ShowEffect\w*\()", ResMgr::GetEffect);
    ExpectAllLoad("", R"(GetOtherPrefab\()", ResMgr::GetOtherPrefab);
    ExpectAllLoad("", R"(LoadPrefab\()", ResMgr::LoadPrefab);
    ExpectAllLoad("", R"((?:LoadSprite|Sprite::Load)\()", ResMgr::LoadSprite);
}

// A sprite that is missing is logged, which fails the test.
TEST_F(CodeResources, EveryMapFindsItsWallsAndGates)
{
    for (const auto& [id, group] : StageGroupCfgMgr::Instance().Dict()) {
        Game::islandMgr->Clear();
        Game::islandMgr->CreatePlatforms(group);
        EXPECT_FALSE(Game::islandMgr->platforms.IsEmpty()) << id;
    }
}

} // namespace
