#pragma once

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/army/pages/SoldiersUpdradeInfoItem.h"
#include "game/ui/BasePage.h"

class SoldiersCardItem;
struct SoldiersCfg;

// Celebrates a level-up: the card flies in, flashes into its next level, and the gains roll in. It is a page, not a
// dialog, shown with Args{unit id}, and it needs the table's own rows of the unit's level and of the one before.
class SoldiersUpdradeFinishPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;

private:
    static std::string GetShowName(int row);
    void UpgradeData();
    void AddGain(int row, float from, float to, float gain);
    void ShowItem(bool isAnimated);

    // The stages of the show, in order.
    void FlyCardIn();
    void ChargeCard();
    void RevealCard();
    void MakeRoomForGains();
    // Skips them.
    void ShowAnimaFinish();

    void Track(Tween tween) { tweenList.push_back(tween); }
    void KillTweens();
    Ref<Image> Backdrop() const;
    Ref<Node> CardFrame() const;
    void OnClickClose();

    Ref<SoldiersCardItem> cardItem;
    Ref<BhvScrollNumber> bhvScrollNumber;
    Ref<Text> textName;
    Ref<Image> imgExpBar;
    // The flash over the card. Its parent is the frame that swells.
    Ref<Image> imgCardMask;
    Ref<Node> tranItems;
    Ref<Node> tranCard;
    Ref<Node> tranEffect;
    Ref<Node> tranEffectBomb;
    Ref<Node> tranExp;
    Prefab itemPrefab;

    const SoldiersCfg* cfg = nullptr;
    const SoldiersCfg* lastCfg = nullptr;
    int id = 0;
    int cfgId = 0;
    std::vector<SoldiersUpgradeInfoData> infoDatas;
    std::vector<Tween> tweenList;
    bool isAnimaFinish = false;
};
