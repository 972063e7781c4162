/*
 * Decides which home buttons are visible and which pointing hand appears. OnBattleOver works out
 * two flags from the stage group, the population and the dead heroes; on enabling, the buttons are
 * set, the hands are cleared, and a second later ShowHand picks at most one hand. ShowAction and
 * HideAction switch all this on and off around dialogs.
 */
#include "game/home/HomePageGuide.h"

#include "engine/core/Statics.h"
#include "engine/scene/Binder.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/guide/GuideMgr.h"
#include "game/map/IslandManager.h"
#include "game/rules/Tools.h"

REGISTER_COMPONENT(HomePageGuide);

const StaticReset HomePageGuide::reset(Lifetime::Run, canShowHand, canShowHeroHand);

namespace {

constexpr float kHandDelay = 1;
constexpr int kLastGroupWithCampHand = 6;
constexpr int kLastGroupWithHeroHand = 10;

} // namespace

void HomePageGuide::Bind(Binder& bind)
{
    BIND_REQUIRED(topGo, bottomRightGo, taskGo, bottomLeftResGo, bottomLeftUpgradeGo, bottomLeftSoldiersGo, handGo,
                  heroHandGo, mainCityHandGo, clickPlatGo, triggersGo);
}

void HomePageGuide::OnEnabled()
{
    const bool isPastFirstGroup = Game::user->StageGroup() > 1;
    for (const Ref<Node>& group : {topGo, bottomRightGo, taskGo, bottomLeftResGo, bottomLeftUpgradeGo})
        group->SetActive(isPastFirstGroup);
    // In the first stage group this button appears as soon as the user has a camp position.
    bottomLeftSoldiersGo->SetActive(isPastFirstGroup || Game::user->IndexPos() != UserData::kNoCamp);
    for (const Ref<Node>& hand : {handGo, heroHandGo, mainCityHandGo})
        hand->SetActive(false);
    seq = Tools::DelayTime(this, kHandDelay, [this] { ShowHand(); });
}

void HomePageGuide::ShowHand()
{
    // There is no retry: after a guide has blocked the hand, the next chance comes when the
    // component is enabled again.
    if (GuideMgr::IsOnGuide())
        return;
    // After a boss has fallen, enemy islands may be left on a map that can no longer be played.
    const bool isMapDone = Game::islandMgr->IsAllEnemyKilled() || !Game::islandMgr->IsShowingPlayersGroup();
    // The main city comes first, then the hero hand, then the camp hand, so a dead hero outranks
    // free population.
    if (Game::user->StageGroup() > 1 && isMapDone)
        mainCityHandGo->SetActive(true);
    else if (canShowHeroHand)
        heroHandGo->SetActive(true);
    else
        handGo->SetActive(canShowHand);
}

void HomePageGuide::ShowAction()
{
    clickPlatGo->SetActive(true);
    triggersGo->SetActive(true);
    SetEnabled(true);
}

void HomePageGuide::HideAction()
{
    for (const Ref<Node>& part : {clickPlatGo, handGo, triggersGo})
        part->SetActive(false);
    SetEnabled(false);
}

void HomePageGuide::OnBattleOver()
{
    const int group = Game::user->StageGroup();
    // The camp hand is for groups 2 to 6 and the hero hand for 2 to 10. In group 8 with a dead
    // hero and free population, the hero flag alone is set.
    canShowHand = group > 1 && group <= kLastGroupWithCampHand && !Game::user->IsPopulationFull(false);
    canShowHeroHand = group > 1 && group <= kLastGroupWithHeroHand && !Game::user->GetDeathHeroIds().empty();
}
