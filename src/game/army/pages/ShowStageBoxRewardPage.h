#pragma once

#include "engine/scene/Prefab.h"
#include "game/rules/PropType.h"
#include "game/ui/BasePage.h"

class Image;
class Text;

// One of a treasure box's currencies.
class StageBoxRewardItem : public Component {
public:
    void Bind(Binder& bind) override;
    void InitStageBoxRewardItem(int propType, std::int64_t count);

private:
    Ref<Text> textCount;
    Ref<Image> imgIcon;
};

// Pays a treasure box that was broken in a fight, and lets its rewards burst out. The fight waits until it is closed.
class ShowStageBoxRewardPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: the reward row's id, and the box's place on the screen.
    void Show(const Args& datas) override;

private:
    Ref<Node> MakeIcon(const RewardInfo& reward) const;
    void ShowItemAction(Ref<Node> icon, float delay, int index, int maxCount);
    static Vec2 GetItemPos(int index, int maxCount);
    void OnClickClose();

    Prefab chipPrefab;
    Prefab itemPrefab;
    Ref<Node> tranItems;
    Ref<Node> tranBg;
};
