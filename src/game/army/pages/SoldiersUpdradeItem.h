#pragma once

#include "engine/render/Material.h"
#include "game/ui/BaseItem.h"

class ButtonExpand;
class Image;
class SoldiersCardItem;
class Text;
struct SoldiersCfg;

// A unit's card with its level, and the marks that say it is new, locked, in battle or ready for a level-up.
class SoldiersUpdradeItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    void InitSoldiersUpdradeItem(int id);
    // Reads the unit's figures anew.
    void Upgrade();
    void ResetStatus();
    void RefreshUpgradeArrow();
    void SetFightStateTag();
    void SetNewTag(bool isShow) { tranNewTag->SetActive(isShow); }
    void ShowRedPoint(bool isShow) { redPoint->SetActive(isShow); }
    void HideNewTag();
    void SetIsGray(bool isGray);

    int GetId() const { return soldiersId; }
    int GetLevel() const;
    const SoldiersCfg* GetCfg() const { return cfg; }

private:
    static constexpr int kEmpty = -1;

    void ShowLock(bool isOwned);
    void OnClickItem();

    Ref<SoldiersCardItem> cardItem;
    // Its parent is the bar's frame.
    Ref<Image> imgExpBar;
    Ref<Node> tranOnBattleFieldTag;
    Ref<Node> tranNewTag;
    Ref<Text> textDesc;
    Material gray = Material::Gray;
    Ref<ButtonExpand> buttonExpand;
    // Its first child tells what unlocks the unit.
    Ref<Node> tranLock;
    Ref<Node> tranArrow;
    Ref<Node> redPoint;

    int soldiersId = kEmpty;
    const SoldiersCfg* cfg = nullptr;
    bool isNew = false;
};
