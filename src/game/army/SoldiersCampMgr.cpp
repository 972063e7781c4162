/*
 * The camp is compared with the saved formation as a list of signed changes per kind, and those
 * changes are then carried out in money, roster and island units. CalcSoldiersDatas feeds both the
 * affordability check and the reload, so the two work from the same figures. The reload pays out
 * refunds before it buys anything and saves once at the end.
 */
#include "game/army/SoldiersCampMgr.h"

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/ui/UIManager.h"

void SoldiersCampMgr::SetBattleSoldierInfo(CampList& list, const SerializationDict<int, int>& roster)
{
    list.clear();
    for (const auto& [id, count] : roster) {
        if (count > 0 && BattleUnitTypeOf(id) == BattleUnitType::Soldiers)
            list.push_back({id, count});
    }
}

CommonPram* SoldiersCampMgr::GetBattleSoldiersData(int id, CampList& list)
{
    const auto found = std::ranges::find(list, id, &CommonPram::pram1);
    return found == list.end() ? nullptr : &*found;
}

SoldiersCampMgr::CampList SoldiersCampMgr::CalcSoldiersDatas()
{
    CampList present;
    CampList changes;
    SetBattleSoldierInfo(present, Game::user->BattleSoldierInfo());
    SetBattleSoldierInfo(changes, Game::user->LastSaveBattleSoldierInfo());
    // The list starts as the saved counts and loses the present ones. Saved {A: 5} against present
    // {A: 3, B: 2} gives {A: 2, B: -2}; a kind that matches stays in with 0.
    for (const auto [id, count] : present) {
        if (CommonPram* saved = GetBattleSoldiersData(id, changes))
            saved->pram2 -= count;
        else
            changes.push_back({id, -count});
    }
    return changes;
}

bool SoldiersCampMgr::IsResEnough(bool isPrompt) const
{
    double gold = 0;
    double wood = 0;
    for (const auto [id, change] : CalcSoldiersDatas()) {
        // Refunds count as negative, so this is the net price: buying 4 at 100 gold and returning
        // 3 at 100 needs 100.
        gold += static_cast<double>(Global::GetSoldiersCfg(id)->gold) * change;
        wood += static_cast<double>(Global::GetSoldiersCfg(id)->wood) * change;
    }
    const bool isEnough = Game::user->IsWoodEnough(wood, false) && Game::user->IsGoldEnough(gold, false);
    if (!isEnough && isPrompt)
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_10"));
    return isEnough;
}

// All refunds come first, so that those who leave pay for those who join.
void SoldiersCampMgr::ReloadLastBattleCamp(bool tellsOfShortage)
{
    const CampList changes = CalcSoldiersDatas();
    for (const auto [id, change] : changes) {
        if (change < 0)
            Refund(id, -change);
    }
    for (const auto [id, change] : changes) {
        for (int i = 0; i < std::abs(change); ++i) {
            // The money for a dismissed soldier was already returned above, so Dismiss must not
            // pay again. A failed purchase does not end the loop, as a cheaper kind may still be
            // affordable; it only silences further tips.
            if (change < 0)
                Dismiss(id);
            else if (!TryBuy(id, tellsOfShortage))
                tellsOfShortage = false;
        }
    }
    Game::user->Save();
}

bool SoldiersCampMgr::TryBuy(int id, bool showTip)
{
    const SoldiersCfg& cfg = *Global::GetSoldiersCfg(id);
    // Both prices are checked before either is taken, so a refusal leaves money, island and roster
    // unchanged.
    if (!Game::user->IsWoodEnough(cfg.wood, showTip) || !Game::user->IsGoldEnough(cfg.gold, showTip))
        return false;
    Game::user->AddGlod(-cfg.gold, false);
    Game::user->AddWood(-cfg.wood, false);
    if (const Ref<Platform> camp = Game::islandMgr->playerPlatform)
        camp->AddBattleUnit(id);
    Game::user->AddBattleSoldier(id, 1, false);
    return true;
}

void SoldiersCampMgr::Dismiss(int id)
{
    if (const Ref<Platform> camp = Game::islandMgr->playerPlatform)
        camp->RemoveBattleUnit(id);
    Game::user->RemoveBattleSoldier(id, 1);
}

void SoldiersCampMgr::Refund(int id, int count)
{
    const SoldiersCfg& cfg = *Global::GetSoldiersCfg(id);
    Game::user->AddGlod(std::int64_t{cfg.gold} * count, false);
    Game::user->AddWood(std::int64_t{cfg.wood} * count, false);
}
