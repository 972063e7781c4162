/*
 * The dialogs around a level: the mission before it, the pause during it, and the victory or
 * failure after it. Each lists the star conditions through ListConditions and leaves by way of
 * GameMgr, which starts a level or shows the chapter. The pause holds the level from Show to Hide.
 * The victory settles stars and gold in Show, before the player can close it.
 */
#include "game/castle/pages/LevelDialogs.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/RewardItem.h"
#include "game/castle/GameMgr.h"
#include "game/castle/Level.h"
#include "game/castle/OccupyDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/fx/Payout.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvTweenFadeScale.h"

#include <utility>

REGISTER_COMPONENT(castle::MissionDialog);
REGISTER_COMPONENT(castle::PauseDialog);
REGISTER_COMPONENT(castle::VictoryDialog);
REGISTER_COMPONENT(castle::FailDialog);

namespace castle {

void PopIn(Ref<Node> dialog)
{
    constexpr float kSeconds = 0.3f;
    dialog->SetActive(true);
    dialog->GetInSubtree<BhvTweenFadeScale>()->ShowAction({}, Vec2::All(1), kSeconds, 0, 1, kSeconds);
}

std::string MissionTitle(int level)
{
    return Localization::Format("castle_mission", level);
}

void LevelDialog::Bind(Binder& bind)
{
    BIND_REQUIRED(starTexts);
    BIND_HANDLERS(Hide);
}

void LevelDialog::ListConditions(const std::vector<LevelStar>& stars) const
{
    // More conditions than texts would throw in at; with fewer, the texts left over keep what they
    // showed before.
    for (std::size_t i = 0; i < stars.size(); ++i)
        starTexts.at(i)->SetText(stars[i].GetDescription());
}

void MissionDialog::Bind(Binder& bind)
{
    LevelDialog::Bind(bind);
    BIND_REQUIRED(titleText);
    BIND_HANDLERS(OnClickPlay);
}

void MissionDialog::Show(int chapterNumber, int levelNumber)
{
    chapter = chapterNumber;
    level = levelNumber;
    // Numbers the showings, so that a start still waiting from an earlier one can be told apart.
    ++showings;
    isAccepted = false;
    titleText->SetText(MissionTitle(level));
    ListConditions(LevelStar::FromCfg(OcupyStageCfgMgr::Instance().Dict().At(CfgIdOf(chapter, level)).stars));
    PopIn(node);
    // While the player reads the mission.
    GameMgr::PrefetchLevel(level);
}

// Played at once when the level's sheets are at hand, else in the first frame after they have all come in, unless
// the dialog has been closed meanwhile, or shown again.
void MissionDialog::OnClickPlay()
{
    // A second tap while the sheets are still coming in must not queue another start.
    if (std::exchange(isAccepted, true))
        return;
    // Keeps the number of this showing. If play was accepted in showing 4 and the dialog has since
    // been closed and opened as 5, the numbers differ and nothing starts.
    Game::uiMgr->WhenPrefetched([dialog = Ref(this), accepted = showings] {
        if (dialog && dialog->isAccepted && dialog->showings == accepted && dialog->node->IsActiveInTree())
            dialog->Play();
    });
}

void MissionDialog::Play()
{
    isAccepted = false;
    GameMgr::Instance->StartLevel(chapter, level);
    Hide();
}

void PauseDialog::Bind(Binder& bind)
{
    LevelDialog::Bind(bind);
    BIND_HANDLERS(OnClickExit);
}

void PauseDialog::Show(Ref<Level> level)
{
    levelInst = level;
    node->SetActive(true);
    ListConditions(level->stars);
    level->PausePlay();
}

void PauseDialog::Hide()
{
    LevelDialog::Hide();
    // There is no level to resume if the dialog is hidden before it was ever shown.
    if (levelInst)
        levelInst->ResumePlay();
}

void PauseDialog::OnClickExit()
{
    // Reported while the level is still held, since Hide resumes it.
    GameMgr::Instance->ReportFailure("exit");
    Hide();
    GameMgr::Instance->ShowChapterView();
}

void VictoryDialog::Bind(Binder& bind)
{
    LevelDialog::Bind(bind);
    BIND_REQUIRED(starsGo, rewardItem, starColor, failColor);
    BIND_HANDLERS(OnClickClose);
}

void VictoryDialog::Show(Ref<Level> level)
{
    levelInst = level;
    ListConditions(level->stars);
    // JudgeConditions reads levelInst, so that is set first; the stars shown and saved below both
    // use this count.
    level->starCount = JudgeConditions();
    // Stars fill up from the first, whichever conditions were met: with the first and third met,
    // starCount is 2 and the first two stars show.
    for (int i = 0; i < kStarsPerLevel; ++i)
        starsGo.at(i)->SetActive(i < level->starCount);
    rewardCount = level->cfg->coin;
    rewardItem->ResetCount(rewardCount, false);
    OccupyDataMgr::SaveLevelStar(level->CfgId(), level->starCount);
    // The number returned is kept until the dialog closes, when the payout is made against it.
    grant = Game::user->Owe(PropType::Gold, rewardCount);
    PopIn(node);
}

int VictoryDialog::JudgeConditions() const
{
    int earned = 0;
    for (int i = 0; i < kStarsPerLevel; ++i) {
        const bool isMet = levelInst->stars.at(i).IsComplete(*levelInst);
        starTexts.at(i)->SetColor(isMet ? starColor : failColor);
        earned += isMet ? 1 : 0;
    }
    return earned;
}

void VictoryDialog::OnClickClose()
{
    // A level without coins has no gold to send flying.
    if (rewardCount > 0)
        FlyEffectMgr::Instance()->FlyEffectToTopBar(PropType::Gold, rewardItem->IconPostion(), Payout(grant));
    GameMgr::Instance->ShowChapterView();
    Hide();
}

void FailDialog::Bind(Binder& bind)
{
    LevelDialog::Bind(bind);
    BIND_HANDLERS(OnClickRetry, OnClickExit);
}

void FailDialog::Show(Ref<Level> level)
{
    levelInst = level;
    ListConditions(level->stars);
    PopIn(node);
}

void FailDialog::OnClickRetry()
{
    Hide();
    // Hiding leaves levelInst set, so the same chapter and level can still be read from it.
    GameMgr::Instance->StartLevel(levelInst->chapter, levelInst->level);
}

void FailDialog::OnClickExit()
{
    Hide();
    GameMgr::Instance->ShowChapterView();
}

} // namespace castle
