#pragma once

#include "engine/tween/Tween.h"
#include "game/city/pages/IncomePage.h"
#include "game/ui/BaseItem.h"

class NoteTips;
class RecyclingScrollView;
class Text;

// A stage group on the road. Children 0 and 1 are its look once passed, child 2 its look before.
class ResCellItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the group's number.
    void UpdateItem(const std::any& data, int index) override;
    void SetItemSkin(const std::vector<Sprite>& backdrops);
    // Keeps the number readable on a mirrored piece.
    void SetFlip(bool isFlipped);
    // A coin, then a log; the callback runs when the log arrives.
    void FlyEffect(Vec2 target, float delay, Ref<Node> parent, Action onArrived);

    int Stage() const { return _stage; }
    bool IsPass() const { return _isPass; }

private:
    void OnClickResCellItem();

    Ref<Text> textLevel;
    int _stage = 0;
    bool _isPass = false;
};

// A piece of the road, with ten groups. Every other piece is mirrored, so that their ends meet.
class ResItem : public BaseItem {
public:
    static constexpr int kCellCount = 10;

    void Bind(Binder& bind) override;
    // data: the list of all pieces.
    void UpdateItem(const std::any& data, int index) override;
    Ref<ResCellItem> GetCellItem(int stageGroup) const;
    // From the passed groups between those two heights.
    void CollectRes(float top, float bottom, Vec2 target, Ref<Node> parent, const Action& onArrived);

private:
    Ref<Node> cellItems;
    std::vector<Sprite> btnBgs;
    std::vector<Ref<ResCellItem>> cellItemList;
};

// The idle income as a road of all stage groups, from which coins fly while it grows.
class ResPage : public IncomePage {
public:
    ResPage() : IncomePage("resPage") {}
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    // {a stage group, its cell's node}: the cell was tapped.
    void OnNotification(const Args& datas) override;

private:
    void ScrollToCurStage(int stageGroup);
    void ResetRewardInfo();
    void RefreshDesc();
    void CollectReward(int multiple) override;
    void OnClickDesc();
    Tween Every(float seconds, Action action);

    static constexpr int toStage = 1;

    Ref<RecyclingScrollView> superScrollView;
    Ref<NoteTips> noteTips;
    Ref<NoteTips> noteDescTips;
    // The ends of the visible part of the road.
    Ref<Node> tranTop;
    Ref<Node> tranBottom;
    Ref<Text> textCollecting;

    Tween tweenRefreshReward;
    Tween tweenCollecting;
    int dotIndex = 0;
};
