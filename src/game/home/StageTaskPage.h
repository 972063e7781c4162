#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "game/ui/BasePage.h"

class Image;
class RewardItem;
class Text;
struct TaskCfg;

// The task of a stage group, on a scroll. It unrolls to be read and rolls up into the task button; once the group is
// passed it is stamped, pays its reward and dissolves.
class StageTaskPage : public BasePage {
public:
    struct Param {
        int id = 0;
        bool isCollect = false;
        // Runs when the dialog is gone.
        Action onClose;
        // Of the rewards that it collects, one for each, from OweRewards.
        std::vector<int> grants;
    };

    // Notes the rewards of a group's task as owed, for the page that collects them; answers their numbers.
    static std::vector<int> OweRewards(int group);

    StageTaskPage();

    void Bind(Binder& bind) override;
    // datas: Param.
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void CloseUnseen();
    void Fill(const TaskCfg& task);

    void OnClickClose();
    void OnCollectClicked();
    void OnClickBackMask();

    void ShowScrollNoramlEffect();
    void PopIcon();
    void ShakeScroll();
    void RevealDetails();
    void BlinkGoal();
    void ShowNoramlEffectFinish();
    void HideScrollNoramlEffect();
    void FlyIntoTaskButton();

    void ShowScrollRewardEffect();
    void StrikeOutGoal();
    void Stamp();
    void HideScrollRewardEffect();
    void ShowDissolve();

    void SetScrollValue(float width);
    Tween RollTo(float width, float seconds);
    void FadeAction(Ref<Node> target, float delay, float seconds, Action onShown = {});
    Tween Keep(Tween tween) { return tweens.emplace_back(std::move(tween)); }
    void StopAllTweens();

    Ref<Node> contentTf;
    Ref<Image> iconImg;
    Ref<Image> captureImage;
    Ref<Text> titleText;
    Ref<Text> desText;
    Ref<Text> desText1;
    Ref<Node> okBtnGo;
    Ref<Node> collectBtnGo;
    Ref<Node> closeBtn;
    std::vector<Ref<RewardItem>> rewardItems;
    // The roll of paper, which travels along the mask's right edge.
    Ref<Node> rectScroll;
    Ref<Node> tranRewardBg;
    Ref<Node> tranScrollRoot;
    Ref<Node> rectScrollMask;
    Ref<Node> tranPassTag;
    Ref<Node> taskBtn;
    Ref<Node> tranTagFinish;
    Ref<Node> tranTagLine;

    float scollValue = 0;
    Ref<Node> actionBtn;
    std::vector<Tween> tweens;
    Color colorGray;
    Color colorNormal;
    bool isShowNormalEffecting = false;
    Param param;
    bool isCanClick = false;
};
