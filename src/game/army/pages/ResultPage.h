#pragma once

#include "engine/render/Sprite.h"
#include "game/army/ResultParam.h"
#include "game/ui/BasePage.h"

#include <vector>

class ButtonExpand;
class CanvasGroup;
class Image;
class LocalizationText;
class ResultDetailInfo;
class RewardItem;
class SoldiersIconItem;
class StateAnimator;
class Text;
class Toggle;

// The outcome of a fight, with its losses and rewards. It stays until those are collected: plainly, multiplied by a
// video, and doubled by a card. The plain rewards are owed from the moment it shows, with the fight's outcome.
class ResultPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Init() override;
    // datas: ResultParam.
    void Show(const Args& datas) override;
    void Hide() override;

    // The icons of the rewards that it may show, which the pages may have let go during a fight.
    static std::vector<Sprite> RewardIcons();

private:
    void Update() override;

    void ShowOutcome();
    void ShowDoubleCard();
    void ShowLosses();
    void ResetBtnsShow();
    void DoubleRewards(bool isDoubled);
    void CollectRewards(int multiple);

    void OnClickContinue();
    void OnClickVideo();
    void OnClickMore();
    void OnClickTouchEvent();
    void OnClickedToggle();

    Ref<LocalizationText> titleText;
    Ref<LocalizationText> noDieTipText;
    Ref<Node> tranLight;
    // Each is the child of its group.
    Ref<ButtonExpand> btnContinue;
    Ref<ButtonExpand> btnVideo;
    Ref<Toggle> toggle;
    Ref<Text> textMultiple;
    Ref<Text> doubleCardText;
    std::vector<Ref<RewardItem>> rewardItems;
    std::vector<Ref<SoldiersIconItem>> soldiersIconItems;
    Ref<StateAnimator> animator;
    Ref<ResultDetailInfo> resultDetailInfo;
    Ref<CanvasGroup> rootGroup;
    Ref<Image> touchMask;
    Ref<Image> imgVideoBtn;
    // The video button for a plain win, and for one that passes the stage group.
    Sprite spBtn01;
    Sprite spBtn05;

    int nMultiple = 3;
    ResultParam resultParam;
    std::vector<int> grants; // Of the rewards, in order.
    Vec2 initBtnContinuePos;
};
