#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/BaseItem.h"
#include "game/ui/BasePage.h"
#include "game/ui/CommonPram.h"

class BhvCountDown;
class Image;
class LocalizationText;
class RecyclingScrollView;
class Text;
struct SoldiersCfg;

// Lists the fallen heroes, and closes when the last of them is back.
class HeroRevivePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void OnNotification(const Args& datas) override;

private:
    void InitItems();
    void OnClickClose();

    Ref<RecyclingScrollView> scrollView;
};

// A fallen hero, who comes back for diamonds, or for nothing once the countdown is over.
class HeroReviveItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the list of {hero, seconds to wait}.
    void UpdateItem(const std::any& data, int index) override;

private:
    void Update() override;
    int HeroId() const { return _pramInfo.pram1; }
    void ShowPrice();
    void CountDownFinish();
    void Revive(int price);
    void Celebrate();
    void OnClickReviveDiamond();
    void OnClickReviveFree();

    Ref<Node> tranEffect;
    Ref<BhvCountDown> bhvCountDown;
    Ref<Node> rectTranBg;
    Ref<Text> textDiamond;
    Ref<Text> textName;
    Ref<LocalizationText> localtextDesc;
    Ref<Image> imgIcon;
    Ref<Node> btnDiamond;
    Ref<Node> btnFree;

    const SoldiersCfg* cfg = nullptr;
    int spendDiamond = 1;
    CommonPram _pramInfo;
    Tween tweenDelay;
};
