#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "game/config/Rows.h"
#include "game/rules/PropType.h"
#include "game/ui/BaseItem.h"

class Image;
class Text;

// One reward of the season pass. It shows the first of its goods.
class WarTokenCellItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the TokenRewardCfg; `track` is one of UserPvpData's.
    void UpdateItem(const std::any& data, int track) override;
    // Before UpdateItem.
    void SetIsFinishTag(bool isFinished) { _isFinishTag = isFinished; }
    void ShowTagAction();

    int GetLevel() const { return _level; }
    int GetIndex() const { return _index; }
    // Whether its level is finished and the reward is open to the player.
    bool CanBeTaken() const;
    std::vector<RewardInfo> GetRewardInfos() const;

    Callback<Ref<WarTokenCellItem>> onClickItemCallBack;

private:
    void InitInfo(const std::vector<std::string>& rewards);
    void InitSoldiersIcon(int id);
    void OnClickItem() { onClickItemCallBack(this); }

    // Shown while it can be taken.
    Ref<Node> tranPrompt1;
    Ref<Node> tranPrompt2;
    // Of the free track, and of the pass's.
    Ref<Node> tranBg01;
    Ref<Node> tranBg02;
    Ref<Node> tranGold;
    Ref<Node> tranWood;
    Ref<Node> tranDiamond;
    Ref<Node> tranSoldiersOrHero;
    Ref<Node> tranChip;
    Ref<Node> tranLock;
    // The stamp on one that was taken.
    Ref<Node> tranTag;
    Ref<Text> textCount;
    Ref<Image> imgIcon;
    Ref<Image> imgIconShadow;

    int _level = 0;
    int _index = 0;
    TokenRewardCfg _cfgData;
    bool _isFinishTag = false;
    std::vector<std::string> rewardDatas;
};

// One level of the season pass: its piece of the track, between the free reward and the pass's.
class WarTokenItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // list: the levels.
    void UpdateItem(const std::any& list, int index) override;

private:
    Ref<WarTokenCellItem> InstantiateCellItem(Ref<Node> parent, Ref<WarTokenCellItem> cell);
    void ShowTrack(float fill);
    static void OnClickCellItemCallBack(Ref<WarTokenCellItem> cell);

    // The track from the level before, from the start, and to the end.
    Ref<Node> tranProgress01;
    Ref<Node> tranProgress02;
    Ref<Node> tranProgress03;
    Ref<Image> imgProgress01;
    Ref<Image> imgProgress02;
    Ref<Image> imgProgress03;
    Ref<Node> tranUp;
    Ref<Node> tranDown;
    // The mark of the start.
    Ref<Node> tranTag;
    Ref<Node> tranFullBg;
    Ref<Text> textLevel;
    Prefab templateWarTokenCellItem;

    Ref<WarTokenCellItem> upCellItem;
    Ref<WarTokenCellItem> downCellItem;
    bool _isFinishTag = false;
};
