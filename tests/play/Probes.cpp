/*
 * Looks up a script's word in a table of named expressions and returns the current value of the
 * match as text. The table holds functions, so an expression is evaluated only when its probe is
 * read, and reads the state of that moment. An unknown word ends in an Error that lists the
 * choices.
 */
#include "play/Probes.h"

#include "device/Services.h"
#include "device/TextClipboard.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Global.h"
#include "game/ui/UIManager.h"
#include "play/Sight.h"

namespace {

struct Probe {
    const char* name;
    // A plain function pointer, so an expression in the table can use number and globals but
    // capture nothing.
    std::string (*read)(int number);
};

// `number` is what the script writes after the colon.
#define PROBE(name, expression) Probe({#name, []([[maybe_unused]] int number) { return ToText(expression); }})

// The first argument is both the C++ token and the word that scripts write, so renaming one breaks
// the scripts that use it. The search takes the first match, so a name must not occur twice.
const Probe kProbes[] = {
    PROBE(scene, Scenes::Current()),
    PROBE(quitting, World::IsQuitRequested()),
    PROBE(frameRate, Time::TargetFrameRate()),
    PROBE(objects, Object::LiveCount()),
    PROBE(overflows, Sight::OverflowingTexts().size()),
    PROBE(clipboard, Services::Clipboard().Text()),
    PROBE(cameraX, Camera::Main()->node->Position().x),
    PROBE(cameraY, Camera::Main()->node->Position().y),
    PROBE(cameraSize, Camera::Main()->orthographicSize),

    PROBE(page, Game::uiMgr->CurShowPageType()),
    PROBE(dialogs, Game::uiMgr->GetDialogShowCount()),

    PROBE(guide, GuideMgr::IsOnGuide() ? GuideMgr::GuideKey() : "none"),

    PROBE(playerName, Game::user->PlayerName()),
    PROBE(avatar, Game::user->PlayerAvatar()),
    PROBE(gold, Game::user->Gold()),
    PROBE(wood, Game::user->Wood()),
    PROBE(diamond, Game::user->Diamond()),
    PROBE(medal, Game::user->Medal()),
    PROBE(owed, Game::user->OwedCount()),
    PROBE(landings, FlyEffectMgr::Instance()->PendingLandingCount()),
    PROBE(stageGroup, Game::user->StageGroup()),
    PROBE(camp, Game::user->IndexPos()),
    PROBE(passedIslands, Game::user->GetPassStageCount()),
    PROBE(battleSpeed, Global::battleSpeedRatial),
    PROBE(army, Game::user->GetBattleAllSoliderCount()),
    PROBE(soldiers, Game::user->GetBattleSoliderCount(number)),
    PROBE(unitLevel, Game::user->GetSoldiersOrHeroLevel(number)),
    PROBE(chips, Game::user->GetChipCount(number)),
    PROBE(buildingLevel, Game::user->GetBuildingData(static_cast<BuildingType>(number)).level),

    PROBE(trophies, Game::userPvpData->TrophyNum()),
    PROBE(crowns, Game::userPvpData->CrownNum()),
    PROBE(challenges, Game::userPvpData->PvpChangeCount()),
};

} // namespace

std::string ReadProbe(const std::string& word)
{
    const std::vector<std::string> pieces = Split(word, ':');
    // "gold" gets 0 and "unitLevel:3" gets 3. A probe that does not use the number ignores it.
    // Text that is no whole number leaves this empty, so no probe matches and the word is refused.
    const std::optional<int> number = pieces.size() == 1 ? 0 : ParseInt(pieces[1]);
    std::vector<std::string> names;
    for (const Probe& probe : kProbes) {
        if (pieces[0] == probe.name && number)
            return probe.read(*number);
        names.emplace_back(probe.name);
    }
    // The words before the probes are the properties that Reading handles itself. Its unknown
    // properties end up here too, so a new property there belongs in this list as well.
    throw Error(word + " is none of: visible, hidden, touchable, text, count, value, x, y, " + Join(names, ", "));
}
