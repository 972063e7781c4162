#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/ui/BaseItem.h"
#include "game/ui/CommonPram.h"

class ButtonExpand;
class SoldiersCardItem;
class SoldiersIconItem;
class Text;
struct SoldiersCfg;

// One kind of soldier in the camp, with its count. A tap sends one of them home.
class SoldiersCampUpItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the camp's list of {kind, count}.
    void UpdateItem(const std::any& data, int index) override;
    void Upgrade();
    void ResetCount(int value);
    void CountRefund() { ++counter; }

    void ShowLabelEffect();
    void ShowNewItemEffect();

    int SoldiersId() const { return soldiersData.pram1; }
    const SoldiersCfg* GetSoldiersCfg() const { return cfg; }
    int Count() const { return count; }

    Ref<ButtonExpand> btnExpand;

private:
    void Update() override { SendEvent(false); }
    void OnDisabled() override { SendEvent(true); }
    // Unless forced, it waits for the finger to lift, so that a held press is one event.
    void SendEvent(bool isForce);
    void OnClickSoldiersCampUpItem();

    Ref<SoldiersIconItem> iconItem;
    Ref<Text> textCount;

    CommonPram soldiersData;
    const SoldiersCfg* cfg = nullptr;
    // Refunds that have not been reported yet.
    int counter = 0;
    int count = 0;
    Tween labelEffect;
};

// One kind of soldier on offer, with its price. A tap recruits one.
class SoldiersCampDownItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the kind.
    void UpdateItem(const std::any& data, int index) override;
    void Upgrade();
    void HideNewTag() { tranNewTag->SetActive(false); }
    void CountPurchase() { ++count; }
    bool IsResEnough(bool showTip) const;

    int SoldiersId() const { return soldiersId; }
    const SoldiersCfg* GetSoldiersCfg() const { return cfg; }

    Ref<ButtonExpand> btnExpand;
    Ref<Node> btnInfo;

private:
    void Update() override;
    void OnClickSoldiersCampDownItemItem();
    void OnClickInfo();

    Ref<SoldiersCardItem> cardItem;
    Ref<Node> tranInfo;
    Ref<Node> tranLock;
    Ref<Node> tranNewTag;
    Ref<Text> textWood;
    Ref<Text> textGold;
    Ref<Text> textDesc;
    Material gray = Material::Gray;

    int soldiersId = 0;
    const SoldiersCfg* cfg = nullptr;
    bool _isUnlock = false;
    // Purchases that have not been reported yet.
    int count = 0;
};
