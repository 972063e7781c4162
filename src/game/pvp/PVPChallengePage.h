#pragma once

#include "game/pvp/PVPRankData.h"
#include "game/ui/BaseItem.h"
#include "game/ui/BasePage.h"

class BhvCountDown;
class Image;
class LocalizationText;
class RecyclingScrollView;
class Text;

// A rival who can be challenged. A tap beside the button shows the army.
class PVPChallengeItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // list: the challengers.
    void UpdateItem(const std::any& list, int index) override;
    void SetClickCallBack(Callback<const PVPRankData&> callBack) { _callBack = std::move(callBack); }

private:
    void OnClickChallenge() { _callBack(rankData); }
    void OnClickItem();

    Ref<Image> imgFace;
    Ref<Text> textName;
    Ref<Text> textTrophyCount;
    Ref<Text> textSoldiersCount;
    Ref<Image> imgArmy;

    PVPRankData rankData;
    Callback<const PVPRankData&> _callBack;
};

// The dialog that offers five rivals, counts the day's challenges, and books the outcome of each.
class PVPChallengePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void OnNotification(const Args&) override { Refresh(); }
    void Tick(float dt) override;

private:
    void Refresh();
    void StartCountDown();
    void Challenge(const PVPRankData& rival);
    void OnFightResult(bool isWin);
    void OnClickRefresh();
    void OnClickClose();

    Ref<RecyclingScrollView> superView;
    Ref<LocalizationText> textCount;
    Ref<BhvCountDown> countDown;
};
