/*
 * Init fills the page for one chapter: it closes what lay open, stores the chapter and then sets
 * up the level buttons and the rewards from the saved progress and the config tables. UpateBtns
 * and UpateRewards read the stored chapter, so either can be called again alone to refresh its
 * part. A tap on a level button leads to the mission dialog, and a reward that cannot be claimed
 * answers through ShowTip.
 */
#include "game/castle/pages/LevelsPage.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/castle/pages/LevelBtn.h"
#include "game/castle/pages/LevelDialogs.h"
#include "game/castle/pages/StarRewardItem.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"

#include <algorithm>

REGISTER_COMPONENT(castle::LevelsPage);

namespace castle {
namespace {

constexpr float kTipSeconds = 0.2f;

BtnState StateOfLevel(int cfgId)
{
    if (!OccupyDataMgr::IsLevelUnlocked(cfgId))
        return BtnState::Locked;
    // Of the unlocked levels, the furthest is the one still to be played, and those before it
    // count as finished.
    return cfgId == OccupyDataMgr::GetMaxUnlockedLevel() ? BtnState::UnLocked : BtnState::Finished;
}

StarRewardState StateOfReward(const OcupyChapterRewardsCfg& reward, int stars)
{
    // With 9 stars, a reward for 10 is locked without a look at the saved claims, while one for 9
    // is open unless it has been collected.
    if (stars < reward.starCount)
        return StarRewardState::Locked;
    return OccupyDataMgr::IsRewardCollected(reward.ID) ? StarRewardState::Collected : StarRewardState::Unlocked;
}

} // namespace

void LevelsPage::Bind(Binder& bind)
{
    BIND_REQUIRED(levelBtns, rewards, starCountText, tipGroupGo, tipText, missionDialog, infoGo);
    BIND_HANDLERS(OnClickInfo, HideInfoDilaog, OnClickClose);
}

void LevelsPage::Init(int chapterNumber)
{
    missionDialog->Hide();
    HideInfoDilaog();
    tipGroupGo->SetActive(false);
    chapter = chapterNumber;
    UpateBtns();
    UpateRewards();
}

void LevelsPage::UpateBtns()
{
    for (int level = 1; const Ref<LevelBtn>& button : levelBtns) {
        const int cfgId = CfgIdOf(chapter, level);
        button->SetState(StateOfLevel(cfgId));
        button->SetStarCount(OccupyDataMgr::GetLevelStarCount(cfgId));
        // The values are copied, since the tap comes long after this loop has moved on and its
        // level variable is gone.
        button->onClicked = [dialog = missionDialog, shown = chapter, level] { dialog->Show(shown, level); };
        ++level;
    }
}

void LevelsPage::UpateRewards()
{
    const int stars = OccupyDataMgr::GetChapterStarCount(chapter);
    for (int number = 1; const Ref<StarRewardItem>& item : rewards) {
        // Rewards are numbered from 1 within the chapter, as levels are. The item keeps the id,
        // under which it is later marked as collected.
        item->cfgId = CfgIdOf(chapter, number++);
        const OcupyChapterRewardsCfg& reward = OcupyChapterRewardsCfgMgr::Instance().Dict().At(item->cfgId);
        item->SetReward(reward.rewardType, reward.rewardCount, reward.chipId);
        item->SetStarCount(reward.starCount);
        item->SetState(StateOfReward(reward, stars));
    }
    starCountText->SetText(ToText(stars) + "/60");
}

void LevelsPage::ShowTip(Vec2 position, const std::string& text)
{
    // A tip that is still growing has to stop first, or its tween would work against the new one.
    Tweens::KillAll(tipGroupGo);
    tipGroupGo->SetPosition(position);
    tipGroupGo->SetScale(0);
    Tweens::ToScale(tipGroupGo, 1, kTipSeconds);
    tipGroupGo->SetActive(true);
    tipText->SetText(text);
}

void LevelsPage::Update()
{
    if (std::ranges::any_of(Input::Touches(), &Touch::HasBegun))
        tipGroupGo->SetActive(false);
}

void LevelsPage::OnClickInfo()
{
    PopIn(infoGo);
}

void LevelsPage::OnClickClose()
{
    Game::gameMgr->ShowNormalGame();
}

} // namespace castle
