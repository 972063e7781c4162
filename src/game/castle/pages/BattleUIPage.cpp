/*
 * Keeps the figures on screen in step with a running level. Show has to come first, since it sets
 * the level that the other methods read. After each update the figures last drawn are compared
 * with the level's, and the help panel pauses the play until it is closed.
 */
#include "game/castle/pages/BattleUIPage.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/castle/Level.h"
#include "game/castle/pages/LevelDialogs.h"
#include "game/frame/Utils.h"

REGISTER_COMPONENT(castle::BattleUIPage);

namespace castle {

void BattleUIPage::Bind(Binder& bind)
{
    BIND_REQUIRED(myCountText, enermyCountText, leftTimeText, titleText, pauseDialog, infoGo);
    BIND_HANDLERS(OnClickPause, OnClickInfo, OnClickCloseInfo);
}

void BattleUIPage::OnCreate()
{
    infoGo->SetActive(false);
    Hide();
}

void BattleUIPage::Show(Ref<Level> level)
{
    levelInst = level;
    lastTime = 0;
    node->SetActive(true);
    titleText->SetText(MissionTitle(level->level));
    level->StartPlay();
}

void BattleUIPage::AfterUpdate()
{
    // The exchange stores the new time and returns the one last drawn, so the text is built again
    // just when the two differ. The counts below work the same way.
    if (std::exchange(lastTime, levelInst->leftTime) != levelInst->leftTime)
        leftTimeText->SetText(Utils::FormatTime(lastTime));
    if (std::exchange(lastMyCount, levelInst->myCount) != levelInst->myCount)
        myCountText->SetText(ToText(lastMyCount));
    if (std::exchange(lastOtherCount, levelInst->otherCount) != levelInst->otherCount)
        enermyCountText->SetText(ToText(lastOtherCount));
}

void BattleUIPage::CloseDialogs()
{
    pauseDialog->Hide();
    // Resumes the level as well, even if the help was not open, so a level must have been set by
    // Show.
    OnClickCloseInfo();
}

void BattleUIPage::OnClickPause()
{
    pauseDialog->Show(levelInst);
}

void BattleUIPage::OnClickInfo()
{
    levelInst->PausePlay();
    PopIn(infoGo);
}

void BattleUIPage::OnClickCloseInfo()
{
    infoGo->SetActive(false);
    levelInst->ResumePlay();
}

} // namespace castle
