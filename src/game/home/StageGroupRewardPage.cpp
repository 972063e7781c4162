/*
 * Celebrates the stage group just completed: the population it adds and the units or chips it
 * gave. The user's group has already moved on when Show runs, so the prizes come from the row
 * before it. Show prepares everything out of sight, and PlayIntro reveals it a second later. A tap
 * cuts this short, and Hide undoes the timer and the frame rate before it tells the caller.
 */
#include "game/home/StageGroupRewardPage.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/frame/LocalizationText.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvPopInTurn.h"
#include "game/ui/behaviours/RollNumber.h"

REGISTER_COMPONENT(StageGroupRewardPage);
REGISTER_COMPONENT(StageGroupRewardItem);

namespace {

constexpr float kIntroDelay = 1;
constexpr float kRollSeconds = 0.5f;
constexpr float kSkipSpeed = 1000;

} // namespace

void StageGroupRewardPage::Bind(Binder& bind)
{
    BIND_REQUIRED(headIcon, nameText, lvText, nextLvText, textSoldiersAddCount, rollNumber, unlockedItems, animator,
                  rootGroup, particle, subTitleLText);
    BIND_HANDLERS(OnClickNextStageGroup, OnClickTouchEvent);
}

void StageGroupRewardPage::Show(const Args& datas)
{
    const Param* given = datas.Find<Param>(0);
    param = given != nullptr ? *given : Param{};
    // An earlier tap may have left it at the skipping speed.
    animator->speed = 1;

    const int group = Game::user->StageGroup();
    nameText->SetText("");
    Global::SetPlayerAvatar(headIcon);
    // In group 4 the page reads 3, then 4.
    lvText->SetText(ToText(group - 1));
    nextLvText->SetText(ToText(group));

    // Before the first group there was no army, and nothing was won.
    const StageGroupCfg* row = StageGroupCfgMgr::Instance().GetDataByID(group - 1);
    const StageGroupCfg passed = row != nullptr ? *row : StageGroupCfg{};
    ShowPopulation(passed, StageGroupCfgMgr::Instance().GetDataByID(group));
    ShowPrizes(passed);

    SetContentShown(false);
    particle->node->SetActive(false);
    delayTween = Tools::DelayTime(this, kIntroDelay, [this] { PlayIntro(); });
    BasePage::Show(datas);
    Time::SetTargetFrameRate(Game::kSmoothFrameRate);
}

void StageGroupRewardPage::Hide()
{
    // Otherwise the intro could still start, with its sound, after the page has closed.
    delayTween.Kill();
    Time::SetTargetFrameRate(Game::kNormalFrameRate);
    BasePage::Hide();
    // Emptied before it is called, so the callback runs at most once, even if it leads back here.
    std::exchange(param.onClose, {})();
}

void StageGroupRewardPage::ShowPopulation(const StageGroupCfg& passed, const StageGroupCfg* next)
{
    curCount = passed.population;
    // The step between the two rows: 20 and then 25 give +5 and a roll from 20 to 25. Without a
    // next row it is 0 and the number stays put.
    addCount = next != nullptr ? next->population - curCount : 0;
    textSoldiersAddCount->SetText("+" + ToText(addCount));
    rollNumber->SetValue(curCount, curCount + addCount, kRollSeconds);
}

void StageGroupRewardPage::ShowPrizes(const StageGroupCfg& passed)
{
    std::vector<ChipData> prizes;
    for (const int id : {passed.unLockHero, passed.unLockSoldiers}) {
        // An id of 0 stands for no unlock.
        if (id != 0)
            prizes.push_back({id, 0});
    }
    const bool areUnlocked = !prizes.empty();
    // Chips are listed only when the group unlocked nothing.
    if (!areUnlocked)
        prizes = Tools::ParseChipDatas(passed.chips);

    subTitleLText->SetKey(areUnlocked ? "StageGroupRewardPage_3" : "common_subtitle_2");
    for (std::size_t i = 0; i < unlockedItems.size(); ++i) {
        // Spare slots are hidden, and prizes beyond the last slot are not shown.
        unlockedItems[i]->node->SetActive(i < prizes.size());
        if (i < prizes.size())
            unlockedItems[i]->InitSoldiersIconItem(prizes[i].id, prizes[i].count, areUnlocked);
    }
}

void StageGroupRewardPage::SetContentShown(bool isShown)
{
    rootGroup->SetAlpha(isShown ? 1 : 0);
    // Being transparent does not stop touches, so the hidden content must let them through
    // explicitly.
    rootGroup->blocksTouches = isShown;
}

void StageGroupRewardPage::PlayIntro()
{
    SetContentShown(true);
    Game::audioMgr->PlaySound(SoundDefine::soundSoldiersLevelUp);
    particle->node->SetActive(true);
    particle->Play();
    rollNumber->StartRoll();
    animator->Play("StageGroupUnlock");
}

void StageGroupRewardPage::OnClickNextStageGroup()
{
    Game::uiMgr->Popup();
    Game::user->Save();
}

void StageGroupRewardPage::OnClickTouchEvent()
{
    particle->node->SetActive(false);
    animator->speed = kSkipSpeed;
    // Before the intro this cancels it, sound and rolling number included. After it only the
    // animation is left to hurry.
    delayTween.Kill();
    SetContentShown(true);
}

void StageGroupRewardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(iconItem, textName);
}

void StageGroupRewardItem::InitStageGroupRewardItem(int id)
{
    // An unknown id leaves the item as it was.
    if (const SoldiersCfg* cfg = Global::GetSoldiersCfg(id)) {
        iconItem->InitSoldiersIconItem(id);
        textName->SetKey(cfg->name);
    }
}
