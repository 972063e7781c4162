/*
 * Sorts a tap on an island into the orders its menu offers, and carries those orders out through
 * Game::islandMgr and Game::uiMgr. Move and Attack first need soldiers in the camp. Attack then
 * wraps its order in an action, which either runs at once or waits behind the buttons of a prompt.
 * The functions keep no state of their own: the camp, the army and the stage group are read afresh
 * when needed.
 */
#include "game/map/IslandOrders.h"

#include "game/army/SoldiersCampMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/PromptData.h"
#include "game/ui/UIManager.h"

namespace IslandOrders {
namespace {

// The first island with a horn.
constexpr int kHornGroup = 3;
constexpr int kHornStage = 1301;
constexpr float kWeakBelowShareOfLimit = 0.9f;

Ref<Platform> Camp()
{
    return Game::islandMgr->playerPlatform;
}

bool IsCamp(const MsgPlatformData& tapped)
{
    return Camp() && tapped.row == Camp()->Row() && tapped.col == Camp()->Col();
}

bool HasArmy(const char* tipKey)
{
    const bool hasArmy = Camp() && Camp()->GetBattleUnitsCount(false) > 0;
    if (!hasArmy)
        Game::uiMgr->ShowTips(Localization::Get(tipKey));
    return hasArmy;
}

bool WouldCallForHelp(const Ref<Platform>& island)
{
    // True only while at least one neighbour is not the player's. With no neighbours at all,
    // all_of holds and the answer is false.
    return Game::user->StageGroup() == kHornGroup && island->StageId() == kHornStage &&
           !std::ranges::all_of(Game::islandMgr->GetConnectedPlatforms(island),
                                [](const Ref<Platform>& neighbour) { return neighbour->IsPlayer(); });
}

bool IsArmyWeak()
{
    // Needs a camp, which HasArmy has confirmed before Attack gets here. With a population limit
    // of 100, a count of 89 is weak and 90 is not.
    return Game::user->StageGroup() > Global::soldiersCampLevelLimit &&
           static_cast<float>(Camp()->GetBattleUnitsCount(true)) <
               kWeakBelowShareOfLimit * static_cast<float>(Global::GetPopulationLimit());
}

PromptBtnInfo Choice(PromptBtnColor color, const char* labelKey, Action action)
{
    return {color, Localization::Get(labelKey), false, [action](bool) { action(); }};
}

void Ask(const char* textKey, PromptBtnInfo first, PromptBtnInfo second)
{
    Game::uiMgr->ShowDialog(PageType::PromptPage,
                            {PromptData(Localization::Get(textKey), {std::move(first), std::move(second)})});
}

// Restoring a formation that was never saved would sell every soldier.
void RefillAndAttack(const Action& attack)
{
    if (Game::user->LastSaveBattleSoldierInfo().Count() > 0) {
        // Too few resources end the order here: there is no attack, and onGiven is not called.
        if (!SoldiersCampMgr::Instance().IsResEnough(true))
            return;
        SoldiersCampMgr::Instance().ReloadLastBattleCamp();
    }
    attack();
    AnalyticsMgr::LogEvent("home_battle_autoAddSoldiers");
}

} // namespace

ShowBtnStatus StatusOf(const std::optional<MsgPlatformData>& tapped)
{
    // The camp is tested first, so it gets Info even when the tap carries no otherPlatform.
    if (tapped && IsCamp(*tapped))
        return ShowBtnStatus::Info;
    if (!tapped || !tapped->otherPlatform)
        return ShowBtnStatus::None;
    return tapped->otherPlatform->IsPlayer() ? ShowBtnStatus::Move : ShowBtnStatus::InfoAndBattle;
}

void ShowInfo(const MsgPlatformData& tapped)
{
    if (IsCamp(tapped))
        Game::uiMgr->ShowDialog(PageType::PlayerCampInfoPage, {Camp()});
    else
        Game::uiMgr->ShowDialog(PageType::BattleInfoPage, {tapped.otherPlatform});
}

void Move(Ref<Platform> island, Action onGiven)
{
    if (!HasArmy("common_prompt_14"))
        return;
    Game::islandMgr->TransferToOtherPlanform(island);
    onGiven();
}

void Attack(Ref<Platform> island, Action onGiven)
{
    if (!HasArmy("common_prompt_15"))
        return;
    // No prompt, and no soldiers bought, for an attack that the map of a passed group would refuse.
    if (!Game::islandMgr->IsShowingPlayersGroup()) {
        onGiven();
        return;
    }
    // Captures copies, because a prompt's button may run it after Attack has returned.
    const Action attack = [island, onGiven] {
        Game::islandMgr->EmBattle(island);
        onGiven();
    };
    if (WouldCallForHelp(island))
        Ask("Stage3_notice_10", Choice(PromptBtnColor::Blue, "Stage3_btn_1", attack),
            Choice(PromptBtnColor::Green, "Stage3_btn_2", nullptr));
    else if (IsArmyWeak())
        Ask("HomePage_battleTip", Choice(PromptBtnColor::Green, "common_btn_10", [attack] { RefillAndAttack(attack); }),
            Choice(PromptBtnColor::Blue, "common_btn_3", attack));
    else
        attack();
}

} // namespace IslandOrders
