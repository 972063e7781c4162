#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/BaseItem.h"
#include "game/ui/BasePage.h"

class BhvPopInTurn;
class CanvasGroup;
class Image;
class LocalizationText;
class ParticleEmitter;
class RollNumber;
class SoldiersIconItem;
class Text;
struct StageGroupCfg;

// Celebrates the step from one stage group to the next: the larger army, and the units or the chips that were won.
class StageGroupRewardPage : public BasePage {
public:
    struct Param {
        // Runs when the dialog is gone.
        Action onClose;
    };

    void Bind(Binder& bind) override;
    // datas: Param, or nothing.
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void ShowPopulation(const StageGroupCfg& passed, const StageGroupCfg* next);
    void ShowPrizes(const StageGroupCfg& passed);
    void SetContentShown(bool isShown);
    void PlayIntro();
    void OnClickNextStageGroup();
    void OnClickTouchEvent();

    Ref<Image> headIcon;
    Ref<Text> nameText;
    Ref<Text> lvText;
    Ref<Text> nextLvText;
    Ref<Text> textSoldiersAddCount;
    Ref<RollNumber> rollNumber;
    std::vector<Ref<SoldiersIconItem>> unlockedItems;
    Ref<BhvPopInTurn> animator;
    Ref<CanvasGroup> rootGroup;
    Ref<ParticleEmitter> particle;
    Ref<LocalizationText> subTitleLText;

    Param param;
    int curCount = 0;
    int addCount = 0;
    Tween delayTween;
};

// A unit's icon with its name.
class StageGroupRewardItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // Does nothing for a unit without a row.
    void InitStageGroupRewardItem(int id);

private:
    Ref<SoldiersIconItem> iconItem;
    Ref<LocalizationText> textName;
};
